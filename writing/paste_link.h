// "粘贴为文件链接": a link made from the clipboard's path, inserted at the caret.
#pragma once

void PasteAsFileLink();

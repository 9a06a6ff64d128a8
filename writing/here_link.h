// "复制当前位置链接": a link to the caret's place, onto the clipboard.
#pragma once

void CopyLinkToHere();

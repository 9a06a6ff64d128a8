/*
 * Defines the notice texts; the header's extern declarations give these constants external
 * linkage.
 */
#include "writing/writing_messages.h"

const wchar_t kNotSavedForLinkText[] = L"当前文档尚未保存，无法生成链接";
const wchar_t kNetworkDocumentText[] = L"当前文档位于网络路径，无法生成链接";
const wchar_t kNoFilePathText[] = L"剪贴板中没有可用的文件路径";

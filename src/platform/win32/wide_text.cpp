/*
 * Converts in two steps with UTF-8 between them: the game's code handles Shift-JIS, the system
 * only UTF-8 and UTF-16.
 */
#include "platform/win32/wide_text.h"

#include <windows.h>

#include "core/sjis.h"

namespace zk {

std::wstring WideFromSjis(const std::string& sjis) {
    const std::string utf8 = SjisToUtf8(sjis);
    // The first call has no buffer and only measures. The size is given, so no terminator is
    // counted; empty text measures 0 and stays empty.
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

std::string SjisFromWide(const std::wstring& wide) {
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length, nullptr,
                          nullptr);
    return Utf8ToSjis(utf8);
}

}  // namespace zk

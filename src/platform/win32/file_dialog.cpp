#include "platform/win32/file_dialog.h"

#include <commdlg.h>

#include <string>

namespace zk {

SystemFileChoice RunFileDialog(HWND owner, bool saving, const std::filesystem::path& folder,
                               std::filesystem::path& chosen) {
    // Room for the longest path the system allows, not only MAX_PATH.
    std::wstring name(32768, L'\0');
    static constexpr wchar_t kFilter[] = L"セーブファイル(*.dat)\0*.dat\0";
    const std::wstring start = folder.native();
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = kFilter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    dialog.lpstrInitialDir = start.c_str();
    dialog.lpstrDefExt = L"dat";
    dialog.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_NONETWORKBUTTON |
                   OFN_PATHMUSTEXIST | (saving ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    if (!(saving ? ::GetSaveFileNameW(&dialog) : ::GetOpenFileNameW(&dialog)))
        // A dialog that could not open at all leaves the choice to the game's own chooser.
        return ::CommDlgExtendedError() == 0 ? SystemFileChoice::Cancelled : SystemFileChoice::NoDialog;
    name.resize(name.find(L'\0'));
    chosen = name;
    return SystemFileChoice::Chosen;
}

}  // namespace zk

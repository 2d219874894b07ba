/*
 * Runs the modal dialog that edits a name. RunNameDialog keeps an Entry on its stack and passes
 * its address as the creation parameter; the procedure stores it in the dialog's user data and
 * writes the text back through it on OK. The pointer stays valid because DialogBoxParamW returns
 * only once the dialog has ended.
 */
#include "platform/win32/name_dialog.h"

#include "platform/win32/dialog_ids.h"

namespace zk {
namespace {

struct Entry {
    const std::wstring& caption;
    std::wstring text;
};

INT_PTR CALLBACK NameProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* entry = reinterpret_cast<Entry*>(lParam);
        ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        ::SetWindowTextW(dialog, entry->caption.c_str());
        ::SetDlgItemTextW(dialog, ZK_NAME_FIELD, entry->text.c_str());
        ::SendDlgItemMessageW(dialog, ZK_NAME_FIELD, EM_SETSEL, 0, -1);
        return TRUE;  // the field has the focus
    }
    if (message != WM_COMMAND) return FALSE;
    if (LOWORD(wParam) == IDCANCEL) return TRUE;  // Escape: the name must be confirmed
    if (LOWORD(wParam) != IDOK) return FALSE;
    auto* entry = reinterpret_cast<Entry*>(::GetWindowLongPtrW(dialog, DWLP_USER));
    const HWND field = ::GetDlgItem(dialog, ZK_NAME_FIELD);
    // One unit more for the closing null: a name of 3 units gets a buffer of 4, and the count
    // GetWindowTextW returns trims it to 3.
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(field)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(field, text.data(), static_cast<int>(text.size()))));
    entry->text = text;
    ::EndDialog(dialog, IDOK);
    return TRUE;
}

}  // namespace

std::wstring RunNameDialog(HWND owner, const std::wstring& caption, const std::wstring& current) {
    Entry entry{caption, current};
    const INT_PTR result =
        ::DialogBoxParamW(::GetModuleHandleW(nullptr), L"NAME", owner, NameProcedure, reinterpret_cast<LPARAM>(&entry));
    return result == IDOK ? entry.text : current;
}

}  // namespace zk

/*
 * Holds the Windows part of the --help text, in English and in Japanese, as constant data. The
 * folders paragraph retells the choices of FindGameFolders and SettingsFilePath in
 * win32/program_dir.cpp: the two places searched, the saves beside writable data that no installer
 * put there, and %APPDATA% otherwise. A change to those rules has to be carried into both
 * languages.
 */
#include "platform/os/system_help.h"

namespace zk {

// Filled by position, window and then folders, parted by a single comma; each doubled backslash
// prints as one.
const SystemHelp kSystemHelp = {
    "The game opens its 640 x 480 window, enlarged in whole steps to the display's\n"
    "scaling. Started from a command prompt, zarukmoa-console.exe prints there and\n"
    "the prompt waits for its end and its exit status; zarukmoa.exe, started from\n"
    "a shortcut, has no console of its own.\n",
    "Files: the game reads its pictures, music and sounds from the first\n"
    "Scenario\\Master folder it finds: in the current folder, then beside the\n"
    "program; with none, it says where it looked and ends. Its saves go\n"
    "to Save beside that Scenario when the game may write there (an unzipped\n"
    "copy), else to %APPDATA%\\zarukmoa\\Save (the installed game), made at the\n"
    "first save. The title's slots start in that Save folder, and so do the\n"
    "system's open and save dialogs that export and import a game. The window's\n"
    "settings last in %APPDATA%\\zarukmoa\\settings.ini.\n",
};

// The line breaks are set by hand for double-width characters, so an edit early in a paragraph can
// mean breaking the rest anew.
const SystemHelp kSystemHelpJapanese = {
    "ゲームは 640 x 480 のウィンドウを、ディスプレイの拡大率に合わせて整数倍に広げて\n"
    "開きます。コマンドプロンプトから起動した zarukmoa-console.exe はそこに表示し、\n"
    "プロンプトはその終わりと終了コードを待ちます。ショートカットから起動する\n"
    "zarukmoa.exe には、自分のコンソールがありません。\n",
    "ファイル: ゲームは絵、音楽、効果音を、最初に見つけた Scenario\\Master フォルダか\n"
    "ら読みます。探す順は、今のフォルダ、プログラムの隣です。どこにもなければ、探し\n"
    "た場所を伝えて終わります。セーブは、ゲームが書き込めるとき（zip を展開したも\n"
    "の）はその Scenario の隣の Save に、そうでなければ（インストールしたゲーム）\n"
    "%APPDATA%\\zarukmoa\\Save に、最初のセーブのときに作って置きます。タイトルのス\n"
    "ロットはその Save フォルダから始まり、ゲームを書き出し、読み込むシステムのダイ\n"
    "アログも同じです。ウィンドウの設定は %APPDATA%\\zarukmoa\\settings.ini に残りま\n"
    "す。\n",
};

}  // namespace zk

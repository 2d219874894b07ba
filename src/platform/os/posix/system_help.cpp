/*
 * Holds the system's part of the --help text, in English and in Japanese, as constant data. The
 * folders paragraph retells in words what ChooseGameFolders, UserSaveFolder and SettingsFilePath
 * in posix/program_dir.cpp do, so a change to the search order or to a fallback there has to be
 * made in both languages here.
 */
#include "platform/os/system_help.h"

namespace zk {

// Filled by position, window first and then folders: adjacent literals join, and only the comma
// after "Wayland).\n" parts the two.
const SystemHelp kSystemHelp = {
    "The game opens its 640 x 480 window; it needs a desktop session (X11 or\n"
    "Wayland).\n",
    "Files: the game reads its pictures, music and sounds from the first\n"
    "Scenario/Master folder it finds: in the current folder, beside the program,\n"
    "then in the share folder installed with it (../share/games/zarukmoa from the\n"
    "program's folder); with none, it says where it looked and ends. Its saves go\n"
    "to Save beside that Scenario, except for the installed one, which is not the\n"
    "player's to write: then they go to zarukmoa/Save in the user's data folder\n"
    "($XDG_DATA_HOME, or ~/.local/share when that is not set), made at the first\n"
    "save. The title's slots and the file chooser start in that Save folder.\n"
    "The window's settings last in zarukmoa/settings.ini in the user's settings\n"
    "folder ($XDG_CONFIG_HOME, or ~/.config when that is not set).\n",
};

// Wide characters take two console columns each, so these lines hold fewer of them and break even
// inside a word.
const SystemHelp kSystemHelpJapanese = {
    "ゲームは 640 x 480 のウィンドウを開きます。デスクトップのセッション（X11 か\n"
    "Wayland）が要ります。\n",
    "ファイル: ゲームは絵、音楽、効果音を、最初に見つけた Scenario/Master フォルダか\n"
    "ら読みます。探す順は、今のフォルダ、プログラムの隣、プログラムと一緒にインス\n"
    "トールされた share フォルダ（プログラムのフォルダから ../share/games/zarukmoa）\n"
    "です。どこにもなければ、探した場所を伝えて終わります。セーブはその Scenario の\n"
    "隣の Save に置きますが、インストールされたものはプレイヤーが書き込む場所ではな\n"
    "いので、ユーザーのデータフォルダ（$XDG_DATA_HOME、未設定なら ~/.local/share）の\n"
    "zarukmoa/Save に、最初のセーブのときに作って置きます。タイトルのスロットとファ\n"
    "イル選択は、その Save フォルダから始まります。ウィンドウの設定は、ユーザーの設\n"
    "定フォルダ（$XDG_CONFIG_HOME、未設定なら ~/.config）の zarukmoa/settings.ini に\n"
    "残ります。\n",
};

}  // namespace zk

/*
 * Builds the text that explains the command line, in Japanese or English, as one string. Two
 * namespaces hold the same three pieces under the same names, and UsageText picks one set with a
 * using directive, so both languages are put together in the same order. The commands come from
 * one shared piece, and two passages about the system come from a SystemHelp in the matching
 * language. The Japanese text is converted to UTF-8 as a whole at the end. An option that changes
 * needs its words changed in both sets, since each is written out by hand.
 */
#include "program_help.h"

#include "core/sjis.h"
#include "platform/os/system_help.h"

namespace zk {
namespace {

// The commands, the same in every language.
constexpr char kSynopsis[] =
    "  zarukmoa [--scale N] [--speed N] [--lang ja|en] [--input FILE] [--clock MS]\n"
    "  zarukmoa --headless [--frames N] [--input FILE] [--speed N] [--clock MS]\n"
    "           [--screenshot FILE.png|FILE.bmp] [--describe]\n"
    "  zarukmoa --headless --autoplay [--seed N] [--until EVENT] [--frames N]\n"
    "           [--speed N] [--trace] [--screenshot FILE.png|FILE.bmp]\n"
    "\n";

// Each text goes around what the help says of this system (platform/os/system_help.h), and
// every line fits an 80-column console: a Japanese character takes two columns, as many as
// its bytes in Shift-JIS.
namespace english {

// The synopsis follows directly, so this ends in one line break and leaves no blank line. The
// Japanese piece of the same name has to keep that shape too.
constexpr char kStart[] = "usage:\n";
// The adjacent literals join into one string with nothing added between them, so each line needs
// its own \n. In the first part --input and --clock share one sentence that runs down the right
// column ("as well; with" / "the game's clock runs"), so the two lines must stay together and in
// this order. --frames is listed twice because its default differs: headless runs until the input
// is played out, while autoplay gives up after 3000000 frames, which at 40 ms each is 120000
// seconds of game time, or 33 hours 20 minutes. The 250 frames of click and expect are 10 seconds.
constexpr char kOptions[] =
    "  --scale N          show the window N times as large (1 to 16; lowered to\n"
    "                     what the desktop holds), for this run\n"
    "  --speed N          battles run 1, 2 or 4 game frames a frame shown, for this\n"
    "                     run; the same battle ends the same at every speed\n"
    "  --lang ja|en       the language of the game's texts; without it the window\n"
    "                     takes its settings file's, else the system's (LANGUAGE,\n"
    "                     LC_ALL, LC_MESSAGES, LANG), else Japanese, and --headless\n"
    "                     Japanese. Saves are the same in either language\n"
    "  --input FILE       play this input script in the window as well; with\n"
    "  --clock MS         the game's clock runs as headless: the same script and\n"
    "                     clock play the same game (the web page's tests use them)\n"
    "The window keeps what its settings panel (in the system menu, or F2 on the\n"
    "title) sets in the settings file named below.\n"
    "\n"
    "With --headless it runs without a window or sound device, for tests, tools\n"
    "and benchmarks: frames run as fast as the CPU allows while the game sees\n"
    "exact 40 ms frames.\n"
    "  --frames N         run N frames; without it, run until the input has been\n"
    "                     played out and no scene change is running, or until the\n"
    "                     game closes\n"
    "  --input FILE       play this input script (below)\n"
    "  --screenshot FILE  write the last frame as PNG (.png) or BMP (.bmp)\n"
    "  --clock MS         the millisecond of the local time the random draws\n"
    "                     start from\n"
    "  --describe         print the last frame's buttons and texts\n"
    "  --save-loop N      for the crash-during-save test: start a new game, stage 1\n"
    "                     set up, and save it N times, into slots 1 to 5 in turn,\n"
    "                     with the money at the save's number (1 to 99999, then\n"
    "                     from 1 again); prints 'saving SLOT NUMBER' before and\n"
    "                     'saved SLOT NUMBER' after each save\n"
    "  --help             print this text, in the window's language (Japanese or\n"
    "                     English)\n"
    "\n"
    "With --autoplay a careful automatic player plays a new game from the title,\n"
    "using only what the screen shows, and prints a line for each notable event\n"
    "and a summary.\n"
    "  --seed N           the game's chance and the player's choices (the same\n"
    "                     seed plays the same game; 1 unless given)\n"
    "  --until EVENT      stop at stage1 .. stage5 (set up in the first cycle),\n"
    "                     ending, cycleN (stage 1 of cycle N set up), turnN or N\n"
    "                     (turns played); ending unless given\n"
    "  --frames N         give up after N frames (3000000 unless given)\n"
    "  --trace            print every move with the screen it answered\n"
    "\n"
    "The input script has one line per event, played in file order; each line\n"
    "waits for its frame (0 is the first) and for the line before it. '+N' in\n"
    "place of the frame means N frames after the line before took effect. Lines\n"
    "starting with '#' are comments.\n"
    "  <frame> move <x> <y>\n"
    "  <frame> left | right       mouse buttons\n"
    "  <frame> key NAME           F1 F2 F4 F5 F11 Alt+Enter Enter Escape Space Tab\n"
    "                             Shift+Tab Up Down Left Right Backspace\n"
    "  <frame> pad stick X Y      a game pad's stick held at X, Y (-1 to 1)\n"
    "  <frame> pad up|down|left|right|none   its pad held, or let go\n"
    "  <frame> pad A|B|Start      a press of one of its buttons\n"
    "  <frame> close              the window's close box\n"
    "  <frame> answer yes|no      the answer to the next question, given once it\n"
    "                             shows\n"
    "  <frame> text <utf-8 text>  what the next name entry types, then Enter\n"
    "  <frame> file <path>        the answer to the next file choice (a relative\n"
    "                             path counts from the folder that holds Save); a\n"
    "                             save still asks before it overwrites\n"
    "  <frame> click <label>      waits until the button is drawn, enabled and\n"
    "                             live, and clicks it\n"
    "  <frame> expect <text>      waits until the text is drawn (or a button\n"
    "                             shows it)\n"
    "click and expect wait at most 250 frames; labels match with or without\n"
    "padding blanks. Questions the game asked are printed as 'question: ...'.\n"
    "\n";
// The leading line break sets the exit codes off from the system's folders, which come just
// before. Codes 0 to 3 are described for ordinary runs; the sentence on the automatic game gives 0
// a second meaning, reaching the EVENT of --until, and adds 4 to 8. The numbers are only text
// here, so the compiler notices nothing when the program's real exit codes move away from them.
constexpr char kEnd[] =
    "\n"
    "Exit status: 0 done; 1 no game data found, the window or the screenshot failed,\n"
    "or the game ended without the save its end had to make; 2 a bad command line\n"
    "or input script; 3 a click or expect line waited in vain (the screen is\n"
    "printed). An automatic game ends with 0 when it reached EVENT; 4 stuck (the\n"
    "same screen for a long stretch; the screen is printed); 5 a rule of the game\n"
    "broken (checked every turn in test and debug builds); 6 game over; 7 out of\n"
    "frames; 8 a loop (more than 200 turns in one stage; the stage, the turns and\n"
    "the territories that changed hands most are printed).\n";

}  // namespace english

// Shift-JIS, as every text the game holds.
namespace japanese {

// The same name as in the english namespace is what lets UsageText use one expression for both. A
// piece added to one namespace has to be added to the other under the same name.
constexpr char kStart[] = "使い方:\n";
// Lines are broken by columns, even inside a word, so a longer phrase means wrapping the rest of
// its paragraph again. The first line shows the count: 29 ASCII characters and 25 Japanese ones
// make 29 + 50 = 79 columns, and the word for desktop is cut before its last character because two
// more would make 81. The option names, event names and the quoted output such as 'saving SLOT
// NUMBER' stay in English, as they are typed or printed that way.
constexpr char kOptions[] =
    "  --scale N          ウィンドウを N 倍の大きさで表示する（1 から 16。デスクトッ\n"
    "                     プに収まる大きさまで下げる）。この回のみ\n"
    "  --speed N          戦闘は表示する 1 フレームごとにゲームを 1、2、4 フレーム進\n"
    "                     める。この回のみ。同じ戦闘はどの速さでも同じ結果になる\n"
    "  --lang ja|en       ゲームの文の言語。指定がなければ、ウィンドウは設定ファイル\n"
    "                     の言語、それもなければシステムの言語（LANGUAGE、LC_ALL、\n"
    "                     LC_MESSAGES、LANG）、それもなければ日本語。--headless は日\n"
    "                     本語。セーブはどちらの言語でも同じ\n"
    "  --input FILE       この入力スクリプトをウィンドウでも再生する。\n"
    "  --clock MS         と合わせると、ゲームの時計がヘッドレスと同じに進み、同じ\n"
    "                     スクリプトと時計で同じゲームになる（Web ページのテスト用）\n"
    "ウィンドウは、設定パネル（システムメニューの「設定」、タイトルでは F2）で選んだ\n"
    "ことを、下に書いた設定ファイルに残します。\n"
    "\n"
    "--headless ではウィンドウも音の装置も使わずに動きます（テスト、ツール、ベンチ\n"
    "マーク用）。フレームは CPU の許す限り速く進み、ゲームには正確に 40 ms ずつのフ\n"
    "レームに見えます。\n"
    "  --frames N         N フレーム動かす。指定がなければ、入力を再生し終えてシーン\n"
    "                     の切り替えが終わるまで、またはゲームが閉じるまで動かす\n"
    "  --input FILE       この入力スクリプト（下記）を再生する\n"
    "  --screenshot FILE  最後のフレームを PNG（.png）か BMP（.bmp）で書き出す\n"
    "  --clock MS         乱数の起点とする、現地時刻のミリ秒\n"
    "  --describe         最後のフレームのボタンと文を表示する\n"
    "  --save-loop N      セーブ中のクラッシュのテスト用: 新しいゲームを始めてステー\n"
    "                     ジ 1 を用意し、スロット 1 から 5 へ順に N 回セーブする。資\n"
    "                     金はそれが何回目のセーブかを表す（1 から 99999、その後はま\n"
    "                     た 1 から）。各セーブの前に 'saving SLOT NUMBER'、後に\n"
    "                     'saved SLOT NUMBER' と表示する\n"
    "  --help             この説明を、ウィンドウと同じ言語（日本語か英語）で表示する\n"
    "\n"
    "--autoplay では、慎重な自動プレイヤーが、画面に見えるものだけを使ってタイトルか\n"
    "ら新しいゲームを遊び、目立った出来事ごとに 1 行と、最後にまとめを表示します。\n"
    "  --seed N           ゲームの乱数とプレイヤーの選択（同じシードは同じゲームにな\n"
    "                     る。指定がなければ 1）\n"
    "  --until EVENT      stage1 から stage5（最初の周回で用意されたとき）、ending、\n"
    "                     cycleN（周回 N のステージ 1 が用意されたとき）、turnN また\n"
    "                     は N（遊んだターン数）で止まる。指定がなければ ending\n"
    "  --frames N         N フレームで諦める（指定がなければ 3000000）\n"
    "  --trace            すべての操作を、それに応じた画面とともに表示する\n"
    "\n"
    "入力スクリプトは 1 行に 1 つの出来事を書き、ファイルの順に再生します。各行は自\n"
    "分のフレーム（最初が 0）と前の行を待ちます。フレームの代わりの '+N' は、前の行\n"
    "が効いてから N フレーム後です。'#' で始まる行はコメントです。\n"
    "  <frame> move <x> <y>\n"
    "  <frame> left | right       マウスのボタン\n"
    "  <frame> key NAME           F1 F2 F4 F5 F11 Alt+Enter Enter Escape Space Tab\n"
    "                             Shift+Tab Up Down Left Right Backspace\n"
    "  <frame> pad stick X Y      ゲームパッドのスティックを X, Y（-1 から 1）に倒す\n"
    "  <frame> pad up|down|left|right|none   その方向パッドを押す、または離す\n"
    "  <frame> pad A|B|Start      そのボタンを 1 回押す\n"
    "  <frame> close              ウィンドウの閉じるボタン\n"
    "  <frame> answer yes|no      次の質問への答え。質問が出てから答える\n"
    "  <frame> text <utf-8 text>  次の名前入力で打つ文字（続けて Enter）\n"
    "  <frame> file <path>        次のファイル選択への答え（相対パスは Save を含む\n"
    "                             フォルダから数える）。セーブは上書きの前にやはり確\n"
    "                             認する\n"
    "  <frame> click <label>      ボタンが描かれ、有効で、押せるようになるのを待っ\n"
    "                             て、クリックする\n"
    "  <frame> expect <text>      文が描かれる（またはボタンに表示される）のを待つ\n"
    "click と expect は最大 250 フレーム待ちます。ラベルは詰めの空白があってもなくて\n"
    "も一致します。ゲームが尋ねた質問は 'question: ...' と表示します。\n"
    "\n";
// The codes run from 0 to 8 in the same order as in the English piece, which makes the two easy to
// compare. The limit for code 8 is exclusive in both: 200 turns in one stage still pass, and the
// 201st is a loop.
constexpr char kEnd[] =
    "\n"
    "終了コード: 0 完了。1 ゲームのデータが見つからない、ウィンドウかスクリーン\n"
    "ショットが失敗した、または終わりにするべきセーブをせずにゲームが終わった。2 コ\n"
    "マンドラインか入力スクリプトの誤り。3 click か expect の行が待ちきれなかった\n"
    "（画面を表示する）。自動プレイは EVENT に達すると 0 で終わる。4 行き詰まり（長\n"
    "い間同じ画面。画面を表示する）。5 ゲームのルール違反（テストとデバッグのビルド\n"
    "で毎ターン調べる）。6 ゲームオーバー。7 フレーム切れ。8 ループ（1 つのステージ\n"
    "で 200 ターンを超えた。ステージ、ターン数、持ち主が最も多く変わった領地を表示す\n"
    "る）。\n";

}  // namespace japanese

}  // namespace

// Returns a new string that the caller owns, and prints nothing itself. Choosing the language from
// the options, settings or system has to be done before the call.
std::string UsageText(std::string_view language) {
    // The match is exact and case-sensitive: "ja" gives Japanese, and whatever else comes in, such
    // as "en", "JA", "ja_JP" or an empty view, gives English. The using directive inside ends with
    // this block, so the Japanese names don't reach the English part below.
    if (language == "ja") {
        using namespace japanese;
        // The system's passages must be in Shift-JIS like the pieces around them, because the
        // conversion below runs over the joined string and can't tell one part from another.
        const SystemHelp& system = kSystemHelpJapanese;
        // Converting once at the end works for the synopsis as well, as its ASCII letters have the
        // same bytes in Shift-JIS and UTF-8. The options text speaks of a settings file named
        // below, so system.folders has to come after kOptions.
        return SjisToUtf8(std::string(kStart) + kSynopsis + system.window + kOptions + system.folders + kEnd);
    }
    using namespace english;
    // The english directive stands after the Japanese block on purpose of lookup: placed above the
    // if, it would make kStart, kOptions and kEnd ambiguous in that block, and the file would not
    // compile.
    const SystemHelp& system = kSystemHelp;
    // The first piece is wrapped in std::string because two char arrays can't be added with +;
    // from there each + appends to a string. No conversion is needed for the English pieces, since
    // plain ASCII is already UTF-8. Keep the order the same as in the Japanese return.
    return std::string(kStart) + kSynopsis + system.window + kOptions + system.folders + kEnd;
}

}  // namespace zk

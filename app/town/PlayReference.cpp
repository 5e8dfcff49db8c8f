/*
 * Describes the command line and the script language of the play command in two constant tables,
 * and turns them into the terminal help and into markdown. A row flows from its table through
 * Spelled and TextTable into aligned, wrapped text, or straight into a markdown row, so one edit
 * of a row changes both outputs. FindScriptStep reads the same step table to resolve a keyword.
 * The usage lines and the exit codes are written by hand beside the tables and have to be kept in
 * step with them. Nothing here changes after compile time, so the functions can be called in any
 * order.
 */
#include "app/town/PlayReference.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace town {
namespace {

using Kind = ScriptStep::Kind;

// Row order is the order of the printed help and of the markdown. The array's length is deduced,
// so a new row needs no count changed, but it does not reach PlayUsage, whose text is a separate
// literal. Numbers inside the descriptions are plain words too: the 3 s and the 4 times of the
// guide follower's row repeat GuideCheck's kStuckSeconds and kIdleTouches and do not follow them
// when those change.
constexpr std::array kOptions = {
    PlayOptionEntry{"--local", "",
                    "plays against an in-process local server, the stand-in of the game server and the service gate, "
                    "whose database is the data folder's localserver.sqlite"},
    PlayOptionEntry{"--server", "URL",
                    "plays against a server started apart, such as build/app/localserver --port P --db F --content "
                    "content; each run's clock starts at the present time, the system clock that server reads, so "
                    "--clock and --day are refused with it and away steps move the device's and the game's clocks only"},
    PlayOptionEntry{"--account", "NAME",
                    "with --local: plays the sample account content/server/accounts/NAME.json, such as sample; on a "
                    "data folder that has played, the local server keeps the account it has for the device (the run "
                    "says so)"},
    PlayOptionEntry{"--data-dir", "D",
                    "the device's data folder, which also holds the local server's database and the run's clock "
                    "(play-clock.json); by default $XDG_DATA_HOME/cat-town, else ~/.local/share/cat-town"},
    PlayOptionEntry{"--seconds", "N",
                    "simulated seconds in the town, from 0 to a day (more exits 2 with the usage), 60 unless given; "
                    "with a script or the explorer the town stays only as long as they play, plus N when given"},
    PlayOptionEntry{"--settings", "F",
                    "settings over content/settings.json; a given \"development\" holds, and the runner plays on the "
                    "development settings only when none is given: with content/settings_live.json the local server "
                    "serves as a live server and the developer tools are out of reach"},
    PlayOptionEntry{"--script", "FILE",
                    "plays the file's steps (the next table) once the town has started, or on the popup of the "
                    "server's answer that stopped the boot (a ban, a required update, maintenance, an error: the "
                    "run then exits 1, the town not reached)"},
    PlayOptionEntry{"--clock", "HH:MM",
                    "with --local: the run's one clock, which the device, the game and the local server read and the "
                    "frames, waits and away steps move, starts today at HH:MM UTC; without it a run on a data folder "
                    "that has played starts where the last run's clock stopped, so runs on one folder follow each "
                    "other with no time between them and repeat alike, and a new folder starts at the present time"},
    PlayOptionEntry{"--day", "N", "with --clock only: N days later (alone it exits 2 with the usage)"},
    PlayOptionEntry{"--verbose", "", "prints the game's log lines too"},
    PlayOptionEntry{"--follow-guides", "",
                    "plays the tutorial as a player who does what it shows: taps a dialogue on, closes the pocket "
                    "popup once it may, presses or taps what a touch guide points at (a control placed at a world "
                    "spot after closing a popup that covers it), drags what a drag guide shows from its start to its "
                    "end, touches a highlighted control, a lesson's \"Touch to close\" popup and its device guide, pops "
                    "the fever's balloons after the guided one and closes a popup left with nothing to follow; a "
                    "touch guide that stays 3 s on a control that is gone, not shown or takes no touch, or whose "
                    "control it touched 4 times with the lesson standing still, or a guide drawn under what it points "
                    "at, is reported as a \"guide: \" line and the run exits 2"},
    PlayOptionEntry{"--free-player", "",
                    "plays as a free player between the lessons: follows the guides (it implies --follow-guides), "
                    "collects tips and pouches, upgrades the cheapest station it can afford, claims missions and "
                    "attendance, places what it owns, levels up from the profile when the missions allow, and buys "
                    "nothing with money"},
    PlayOptionEntry{"--screen-check", "",
                    "after every script step that played a frame, reads the shown screens and popups as a player "
                    "would and names each fault by its path: a label left blank where its layout gives it a text "
                    "code, a plain button showing no text and no picture, a raw text code, a negative time, one of a "
                    "unit in the plural, a shown control whose centre a touch cannot reach (on the canvases over the "
                    "world too, hit by their anchored rectangles as a press is, where copies of one control stacked "
                    "on one another count), a lesson guide (the highlight, a touch guide, the drag guide, the guide "
                    "text) drawn under the control it points at, a text looked up for the "
                    "empty code or for a code with no text (the log's \" is not found\" lines), a picture no atlas "
                    "holds; a fault fails the run with exit code 2 (app/town/ScreenCheck.cpp lists the known ones)"},
    PlayOptionEntry{"--crash-at", "S",
                    "ends the run as a script's crash step does once S simulated seconds of the run have passed, "
                    "boot included (exit code 3)"},
    PlayOptionEntry{"--explore", "N",
                    "explores the town's screens breadth-first with at most N presses (1 to 100000; not with a "
                    "script or the guide follower): presses every shown control a touch reaches, one at a time (a "
                    "list cell once a finger has dragged its list until it is in, of same-named copies the first "
                    "three), closes what each press opened as a player would (its close button, else the back key, "
                    "else the button that answers it) and explores each screen it opened in its turn, reached again "
                    "by its presses from the town; it pays with what the account holds, completes store purchases, "
                    "leaves out the controls that end the session (named in its report) and runs the screen check "
                    "after every press; its report names each screen reached and by which press, each fault (a "
                    "screen it cannot leave, a refused press, a list it cannot scroll, a screen-check finding: exit "
                    "code 2) and each registered popup never reached"},
    PlayOptionEntry{"--maintenance", "",
                    "with --local: the gate answers that the game server is under maintenance; the boot stops at "
                    "its notice (Popup_CheckServer)"},
    PlayOptionEntry{"--limit-version", "V",
                    "with --local: the lowest app version the gate lets play; above the app's 1.0.0 the boot stops "
                    "at the required update (Popup_RequireUpdate)"},
    PlayOptionEntry{"--coupon-version", "V",
                    "with --local: the options offer the web shop and the coupon to an app below V (1.0.1 unless "
                    "given, above the app's 1.0.0; 1.0.0 hides them)"},
    PlayOptionEntry{"--ban", "TYPE[:END_AT]",
                    "with --local: every sign-in answers a ban of TYPE until END_AT, unix seconds (-1, without end, "
                    "unless given); \"0\" refuses the sign-in and the boot stops at the ban (Popup_UserBan)"},
    PlayOptionEntry{"--fail", "PATH=STATUS[:TIMES]",
                    "with --local: requests to PATH (such as mail/list or data/dump/save) answer STATUS, TIMES "
                    "times or always, and the game shows its error (Popup_CheckError); may be given again"},
    PlayOptionEntry{"--help", "", "prints this reference and exits"},
};

// Each keyword must stay unique, since FindScriptStep returns the first row that matches.
// Descriptions are copied unescaped into markdown cells, so a vertical bar or a real line break in
// one would split its table row. That is why the expect row doubles its backslashes: the reader
// sees a backslash and an n, and no line break enters the cell.
constexpr std::array kSteps = {
    ScriptStepEntry{"wait", Kind::Wait, "S", "plays S simulated seconds, from 0 to a day"},
    ScriptStepEntry{"press", Kind::Press, "PATH",
                    "presses the UI control at PATH; its effects show in the next frame; refused when its centre is "
                    "off the screen or outside its list's view"},
    ScriptStepEntry{"tap", Kind::Tap, "X Y",
                    "a touch at the world point (X, Y) through the main camera; refused when the point is off the "
                    "screen"},
    ScriptStepEntry{"tap-object", Kind::TapObject, "PATH",
                    "a touch on the scene object at PATH where it stands: its collider's centre, or its position "
                    "without one; refused when it is off the screen or a UI control lies over it"},
    ScriptStepEntry{"drag", Kind::Drag, "X1 Y1 X2 Y2 [S]",
                    "a finger down at one world point, moved to the other over S simulated seconds (0.5 unless "
                    "given), one move a frame, and lifted"},
    ScriptStepEntry{"drag-ui", Kind::DragUI, "PATH X2 Y2 [S]",
                    "the same from the centre of the UI control at PATH, such as a list cell, to a world point"},
    ScriptStepEntry{"dump", Kind::Dump, "", "prints the visible UI tree"},
    ScriptStepEntry{"open", Kind::Open, "NAME",
                    "opens the popup NAME by name; a developer's step, refused on live settings"},
    ScriptStepEntry{"type", Kind::Type, "TEXT PATH", "types TEXT, one word, into the input field at PATH"},
    ScriptStepEntry{"copy", Kind::Copy, "FROM -> TO", "types the text of the label at FROM into the input field at TO"},
    ScriptStepEntry{"resume", Kind::Resume, "", "the application goes to the background and comes back"},
    ScriptStepEntry{"away", Kind::Away, "S",
                    "the same, with S seconds passing on the device's, the game's and the local server's clocks "
                    "meanwhile"},
    ScriptStepEntry{"expect", Kind::Expect, "PATH [\"TEXT\"]",
                    "the control at PATH is shown, and with a TEXT its label or input field reads TEXT exactly "
                    "(`\\\"`, `\\\\` and `\\n` as dump prints them)"},
    ScriptStepEntry{"expect-popup", Kind::ExpectPopup, "NAME", "the popup NAME is open"},
    ScriptStepEntry{"expect-not", Kind::ExpectNot, "PATH", "nothing at PATH is shown"},
    ScriptStepEntry{"store", Kind::Store, "OUTCOME",
                    "later store purchases end as complete, failed or cancelled; the store stand-in sells the "
                    "products of content/store.json, signs each completed purchase for the player's account, under a "
                    "fresh random transaction id, with its own Ed25519 key (engine/platform/store_signing_key.pem, "
                    "outside the content), which the local server checks with its public half "
                    "(content/server/store_public_key.pem), and keeps the purchases the game has not finished in "
                    "the data folder's Store/Purchases.json"},
    ScriptStepEntry{"quit", Kind::Quit, "",
                    "the script ends there and the run takes the quit road: the game saves and makes its quit "
                    "upload, as at a script's end"},
    ScriptStepEntry{"crash", Kind::Crash, "",
                    "the process ends at once, as a kill would, with exit code 3: nothing is saved beyond what is on "
                    "disk, not even the writes the frame holds; only the run's clock is stored, so the next run on "
                    "the folder goes on from there"},
    ScriptStepEntry{"crash-in-commit", Kind::CrashInCommit, "N",
                    "the next commit that replaces files (the next step's press or typed text, or else a frame's) "
                    "ends the process as crash does: at N = 0 once its files are written aside, at N from 1 just "
                    "before its N-th file is renamed into place, one past its files once all are, before its "
                    "journal is marked ended; the report names the commit's files, and the run goes on when N lies "
                    "beyond them"},
};

// The words of text in lines of at most width characters, each but the first led by indent spaces.
std::string Wrapped(std::string_view text, std::size_t indent, std::size_t width) {
  // The result holds no indent before its first word: the caller has already moved the cursor to
  // that column. An empty text gives an empty string.
  std::string out;
  // Counts from the left edge of the terminal line, not from the start of the text, so it can be
  // compared with width directly. It counts bytes, which equals characters as long as the
  // descriptions are ASCII.
  std::size_t column = indent;
  while (!text.empty()) {
    // Without a further space this is npos, and substr then takes the whole rest as the last word.
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    // Moves past the word and one space, which is what ends the loop. A space at the very end is
    // no problem: space + 1 then equals the size, for which substr gives an empty view instead of
    // throwing.
    text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    // The 1 is the space that would go before the word. With width 100 and column 90, a word of 9
    // letters ends at 100 and stays, while one of 10 would end at 101 and wraps. Column equals
    // indent only while the line holds no word yet, so a word too long for any line is put there
    // and runs over, rather than leaving an empty line before it.
    if (column > indent && column + 1 + word.size() > width) {
      out += '\n' + std::string(indent, ' ');
      // The word is still added below, now as the first of its line, which is why this branch adds
      // no space before it.
      column = indent;
    } else if (column > indent) {
      // A double space in the text yields an empty word, which passes here too, so both spaces are
      // kept in the middle of a line.
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
  }
  return out;
}

// One table as aligned text: the first column, then the wrapped description.
template <class Entry, class First>
std::string TextTable(std::span<const Entry> entries, First first) {
  // Descriptions start at column 26 and lines end by column 100, which leaves them 74 characters a
  // line.
  constexpr std::size_t kColumn = 26, kWidth = 100;
  std::string out;
  for (const Entry& e : entries) {
    // The callback spells the first column, because the two entry types name their fields
    // differently (option and argument, keyword and arguments).
    const std::string head = "  " + first(e);
    out += head;
    // At least two spaces must separate the columns, so a head of up to 24 characters shares the
    // line with its description. "--coupon-version V" is 20 with its indent and gets 6 spaces;
    // "--fail PATH=STATUS[:TIMES]" is 28 and stands on its own line, with the description starting
    // below it. The test also guards the unsigned subtraction, which would wrap round to a huge
    // count for a head longer than 26.
    out += head.size() + 2 > kColumn ? "\n" + std::string(kColumn, ' ') : std::string(kColumn - head.size(), ' ');
    // Either branch above leaves the cursor at kColumn, which Wrapped takes for granted when it is
    // given that indent.
    out += Wrapped(e.does, kColumn, kWidth) + "\n";
  }
  return out;
}

// A word without an argument comes back alone, with no trailing space that would count toward the
// head's width.
std::string Spelled(std::string_view word, std::string_view argument) {
  return argument.empty() ? std::string(word) : fmt::format("{} {}", word, argument);
}

}  // namespace

// The span refers to the table itself, which lives as long as the program, so callers may keep it.
std::span<const PlayOptionEntry> OptionTable() { return kOptions; }
std::span<const ScriptStepEntry> StepTable() { return kSteps; }

// Matches the whole keyword with its case, so "Wait" does not find "wait". An unknown keyword
// gives null, which the caller must test before reading the row; any other result points into the
// constant table and stays valid.
const ScriptStepEntry* FindScriptStep(std::string_view keyword) {
  const auto it = std::find_if(kSteps.begin(), kSteps.end(), [&](const ScriptStepEntry& e) { return e.keyword == keyword; });
  // Dereferencing and taking the address turns the iterator into a plain pointer, since an array's
  // iterator need not be one.
  return it == kSteps.end() ? nullptr : &*it;
}

// The brackets carry the rules the option rows state: --account sits inside --local's and --day
// inside --clock's because neither works alone, and the dots after --fail say it may be given
// again. An option added to kOptions has to be added here by hand.
std::string PlayUsage() {
  // The 17 spaces that start each further line match the length of "usage: town play ", so the
  // options line up.
  return "usage: town play [--server URL | --local [--account NAME]] [--data-dir D] [--seconds N] [--settings F]\n"
         "                 [--script FILE] [--clock HH:MM [--day N]] [--verbose] [--follow-guides] [--free-player]\n"
         "                 [--screen-check] [--crash-at S] [--explore N] [--maintenance] [--limit-version V]\n"
         "                 [--coupon-version V] [--ban TYPE[:END_AT]] [--fail PATH=STATUS[:TIMES]]...\n";
}

std::string PlayHelp() {
  // The usage already ends its last line, so the line break that opens the next text makes a blank
  // line between them.
  std::string out = PlayUsage();
  // The codes named here also appear in single rows, such as 2 for --screen-check and 3 for
  // --crash-at, so a change of meaning has to be made in both places.
  out += "\nPlays the game headless and prints what happened. Exit code 0: the town was reached and the server\n"
         "accepted the quit upload; 1: it was not, or nothing could start; 2: the arguments or the script cannot\n"
         "be read, a step could not run, an expectation did not hold, or a check of the run found a fault; 3: a\n"
         "script's crash or crash-in-commit step ended the process.\n\nOptions:\n";
  // Takes the span from OptionTable rather than kOptions itself: the template deduces its entry
  // type from a span, and an array would not be converted for that.
  out += TextTable(OptionTable(), [](const PlayOptionEntry& e) { return Spelled(e.option, e.argument); });
  out += "\nScript steps, one a line (# starts a comment; the whole script is checked before the boot):\n";
  out += TextTable(StepTable(), [](const ScriptStepEntry& e) { return Spelled(e.keyword, e.arguments); });
  return out;
}

// Unlike the help, nothing is wrapped here, because a markdown table row must stay on one line.
std::string OptionsMarkdown() {
  std::string out = "| option | argument | what it does |\n|---|---|---|\n";
  // The texts are passed as arguments and not as the format, so braces in them would print as they
  // are. An option without an argument gets an empty cell, since an empty pair of backticks would
  // show up as two literal backticks.
  for (const PlayOptionEntry& e : kOptions)
    out += fmt::format("| `{}` | {} | {} |\n", e.option, e.argument.empty() ? "" : fmt::format("`{}`", e.argument), e.does);
  return out;
}

// Builds the same three columns from the step table; the wait step becomes a row with `wait`, `S`
// and its description. A change to the cell format belongs in OptionsMarkdown as well, as the two
// share no code.
std::string StepsMarkdown() {
  std::string out = "| step | arguments | what it does |\n|---|---|---|\n";
  for (const ScriptStepEntry& e : kSteps)
    out += fmt::format("| `{}` | {} | {} |\n", e.keyword, e.arguments.empty() ? "" : fmt::format("`{}`", e.arguments), e.does);
  return out;
}

}  // namespace town

/*
 * Builds the fixed wording of the suite's screens and stores it in SharedState. Each builder
 * returns one table in which a text is found by its index, so the index is the contract with the
 * code that shows it: a text may be reworded in place, but moving it to another index changes what
 * appears elsewhere. Entries not assigned stay empty strings. fillPromptTables calls the builders
 * and has to run before a table is read.
 */
#include "suite/prompt_tables.h"

#include "file/file_messages.h"
#include "piebl/chart_messages.h"
#include "texted/editor_messages.h"

namespace kv {

// The indexes run from 0 to 54 with gaps, such as 15 to 21. Long menus take two entries, the
// second starting with a blank so that its first word stays apart from what is put before it.
std::array<std::string, 55> graphPromptTexts() {
    std::array<std::string, 55> t{};
    // The main prompt and the menu lines of the command groups.
    // The main prompt fits one row in 40 columns too; Q and Esc quit without being shown.
    t[1] = " Alter Draw File Graph Mem Print Stats";
    t[2] = "[Alter] Colour Blank Heading Keys Frame Mono Pan";
    t[3] = " Scale Titles Yaxis Xaxis Zoom";
    t[4] = " Draw Heading Texts Borders Plotter";
    t[5] = " Xline Yline Mouseon Arrowkeys";
    t[6] = "[File] Load Save Join 0load Create Add Edit";
    // Over both lines of the File menu the capitals and the leading 0 are all different: L S J 0 C
    // A E, then D M O R K I. The capital in sOrt is the O because Save has the S; a new word needs
    // a letter that is still free.
    t[7] = " Drive Macros sOrt Rename Kill Import";
    t[8] = "[Graph] Line Area Bars Cols Dots sTick Step Hilo";
    t[9] = " Value Grid Pie Frame Xlabs Ylab";
    t[10] = "[Memory] Arith Blank Cells Load New Date Stat";
    t[11] = " Tfer Val Exch Rev Inv X Y Zap Max";
    t[12] = "[Print] Screen Data Codes Macros Textfile Heading";
    t[13] = "[Stats] Arithmetic Constant Inflation Leadlag";
    t[14] = " Moving Periods Rates Smooth Trend";
    // The currency and percent symbols of the Y labels.
    t[22] = "$";
    t[23] = "%";
    t[30] = "Loading ";
    // Exactly ten characters, so that the memory list's "0" stands in column 11.
    t[33] = "[Memory] (";
    t[34] = "Enter file name ";
    t[35] = "No data in the Y memory. Press <Ent>";
    // Ends at an open bracket: the line is complete only when something is put after it.
    t[36] = "[Bars] series per group [";
    t[37] = " 2 3 4 5 6 7 8 9 Stacked Grouped";
    t[39] = "[Value labels] Left or Right of bars";
    t[41] = "[Blocks] Number of memories to draw: ";
    t[43] = "Arrow keys choose a macro, <Ent> runs it, Esc leaves";
    t[44] = "[Pattern] 0 1 2 3 4 5 6 7 8 9";
    t[45] = "[Info level] Status Fkeys Blank Menuhints";
    t[46] = " High Low Increment Fix";
    t[47] = "[File Input] Graph_data Sylk Lotus Ascii Dbase Heading Csv";
    t[48] = "[Columns] series per group [";
    t[49] = "[Frame] Top Bottom Left Right Show deFaults";
    t[51] = "[Alter Y] Title Labels";
    t[53] = "Put the help disk in drive B: and press <Ent>";
    t[54] = "[Alter Y scale] Exp loG Xmemory";
    return t;
}

// The indexes run from 0 to 44; 0 to 10 and 36 to 40 stay empty. Several texts come in pairs, one
// for the mouse and one for the keys: 15 and 16, 32 and 33, 34 and 35.
std::array<std::string, 45> drawPromptTexts() {
    std::array<std::string, 45> t{};
    t[11] = " Line Dot Frame Circle Edge Rubout  Block Paint Text Graph Help Quit";
    // Entry 12 is followed by a blank and the four arrow characters.
    t[12] = "Move the cursor with";
    t[13] = "Move the cursor with the mouse.";
    t[14] = "The block does not fit there. Press <Ent>";
    t[15] = "Left button fixes a point, right button ends a tool, <Ent> lists commands.";
    t[16] = "SPACEBAR fixes a point, Esc ends a tool, <Ent> lists commands.";
    // The command summary panel: the arrow stands in column 7, the letter it picks in column 8.
    t[17] = " Line      straight lines";
    // The name and its blanks fill 11 characters in each row of the panel, so the descriptions
    // start at the 12th: with the first character in column 7 that is column 18. A longer name has
    // to give up blanks.
    t[18] = " Dot       brush and spray";
    t[19] = " Frame     boxes";
    t[20] = " Circle    circles and ellipses";
    t[21] = " Edge      border round picture";
    t[22] = " Rubout    eraser, clear areas";
    t[23] = " Block     copy and move blocks";
    t[24] = " Paint     fill with patterns";
    t[25] = " Text      text in fonts";
    t[26] = " Graph     the other programs";
    t[27] = " Sprint    print the screen";
    t[28] = " Help      help pages";
    t[29] = " Mouse     mouse on";
    t[30] = " Arrows    mouse off";
    t[31] = " Quit      leave the suite";
    t[32] = "Move the arrow with the mouse";
    t[33] = "Move the arrow with the keys";
    t[34] = "Left chooses, right returns";
    t[35] = "<Ent> chooses, Esc returns";
    t[41] = "Help file not found. Press <Ent>";
    t[42] = "Settings not saved. <Ent> ends, other keys retry";
    t[43] = "Block file not found. Press <Ent>";
    t[44] = "File not found. Press <Ent>";
    return t;
}

std::array<std::string, 10> functionKeyStrings() {
    return {"=H", "=U", "=L", "=S", "=B", "=F", "=M", "=R", "=K", "=Q"};
}

std::array<std::string, 11> fontPromptTexts() {
    std::array<std::string, 11> t{};
    const std::array<std::string, 10> keys = functionKeyStrings();
    // Moves the strings up by one: keys[0], "=H", becomes t[1], and keys[9], "=Q", becomes t[10],
    // the last of the 11 entries. t[0] stays empty.
    for (std::size_t i = 0; i < keys.size(); ++i) t[i + 1] = keys[i];
    return t;
}

std::vector<std::string> importMessageTexts() {
    namespace fm = file_message;
    // The vector gets its full size first because operator[] neither grows nor checks it; an index
    // from kCount on would write outside.
    std::vector<std::string> t(fm::kCount);
    t[fm::kNotFromSuite] = "KVFILE is started from KVGRAPH.";
    t[fm::kFileQuestion] = "file name (arrow keys list the files): ";
    t[fm::kPressEnter] = " Press <Ent>";
    // Texts that start with a blank are the second half of a line and need something in front,
    // here the name of the file.
    t[fm::kNotSylk] = " is no SYLK file: it does not start with an ID record.";
    t[fm::kNotDbase] = " is no dBASE II or III file.";
    t[fm::kNoValues] = " holds no values where the import looks for them.";
    t[fm::kUnclosedQuote] = " has a quote that is never closed.";
    t[fm::kPeriodType] = "Period type: Monthly Quarterly Half-year Yearly Series Other: ";
    // The brackets show a default as plain text. Here and in the prompts below it has to agree
    // with what an empty answer is taken to mean.
    t[fm::kStartDate] = "Start date, period/year [01/90]: ";
    t[fm::kBadDate] = "Give the start date as period/two-digit year, such as 01/90.";
    t[fm::kRecords] = "Number of records to read [All]: ";
    t[fm::kSylkRecords] = "Number of cells to read [12]: ";
    t[fm::kOrientation] = "Series along a Row or down a Column [C]: ";
    t[fm::kSylkRow] = "Row of the series [1]: ";
    t[fm::kSylkColumn] = "Column of the series [1]: ";
    t[fm::kFirstColumn] = "First column [1]: ";
    t[fm::kFirstRow] = "First row [1]: ";
    t[fm::kFieldOrder] = "Fields X-Y, or Y for Y-X: ";
    t[fm::kConfirm] = "R asks again, any other key reads the file: ";
    t[fm::kSave] = "Save as a data file on [";
    t[fm::kDataFileName] = "Data file name [";
    // The 1024 and 64 are typed into the text and not taken from a constant, so a changed limit
    // needs a change here as well.
    t[fm::kCut] = "Only 1024 points and 64 labels were kept.";
    t[fm::kNotWritten] = " cannot be written: no such drive, or the disk is protected.";
    t[fm::kRenameExtension] = "Extension of the files [*]: ";
    t[fm::kRenameFrom] = "[Rename] File: ";
    t[fm::kRenameTo] = "New name, without extension: ";
    t[fm::kExists] = " exists already.";
    t[fm::kKillFile] = "[Kill] File: ";
    t[fm::kReturning] = "Returning to the graphing program";
    t[fm::kUnknownRequest] = " is no request of the import program.";
    return t;
}

std::vector<std::string> editorMessageTexts() {
    namespace em = editor_message;
    std::vector<std::string> t(em::kCount);
    t[em::kNotFromSuite] = "KVTEXTED is started from KVGRAPH or KVDRAW.";
    const std::array<std::string, 10> labels{"Help", "Drive", "Insert", "Delete", "Quit",
                                             "Top",  "End",   "Print",  "Input",  "Output"};
    // Label i belongs to function key i + 1, in the order of the help page below: labels[4] is
    // "Quit", and the page gives F5 for leaving the editor.
    for (std::size_t i = 0; i < labels.size(); ++i) t[em::kFirstKeyLabel + i] = labels[i];
    t[em::kSaveFirst] = "Save the changed text first? Y, N, or Esc to go back: ";
    t[em::kTextFull] = "100 lines max.";
    t[em::kNoRoomToRead] = "The text has more than 94 lines: no file is read into it.";
    t[em::kInputFile] = "[Input] File (arrow keys list the files) [";
    t[em::kOutputFile] = "[Output] File (arrow keys list the files) [";
    t[em::kDriveQuestion] = "[Drive] A letter A - Z, or \\ and a path [";
    t[em::kReturning] = "Returning to ";
    // The size is fixed by kHelpLines: more strings than that do not compile, fewer leave empty
    // lines at the end of the page.
    const std::array<std::string, em::kHelpLines> help{
        "KELVANTOR text and macro editor",
        "",
        "F1  this page                    F6  first line of the text",
        "F2  change the drive             F7  end of the text",
        "F3  insert blank lines           F8  print the text",
        "F4  delete lines                 F9  read a file in at the cursor",
        "F5  leave the editor             F10 save the text",
        "",
        "Arrow keys    move the cursor; Up and Down at the edge move a page",
        "Home          first row and column of the window",
        "End           after the last character of the line",
        "PgUp, PgDn    half a page up or down",
        "Ctrl+PgUp, Ctrl+PgDn   a page up or down",
        "Ctrl+Left, Ctrl+Right  first or last column",
        "Ctrl+Home     first line of the text",
        "Ctrl+End      erase to the end of the line",
        "Ins           insert or overtype mode",
        "Del           delete the character at the cursor",
        "Enter         next line, under the first character typed on this one",
        "",
        "Lines are 76 characters wide; a text holds at most 100 lines.",
        "Press a key to go back to the text.",
    };
    // The page fills consecutive entries, so kFirstHelpLine + kHelpLines must not go beyond
    // kCount.
    for (std::size_t i = 0; i < help.size(); ++i) t[em::kFirstHelpLine + i] = help[i];
    return t;
}

std::vector<std::string> chartMessageTexts() {
    namespace cm = chart_message;
    std::vector<std::string> t(cm::kCount);
    t[cm::kNotFromSuite] = "KVPIEBL is started from KVGRAPH.";
    t[cm::kChartKind] = "Pie or Block:";
    t[cm::kMemory] = "Memory 0-9 T E, or K C N to type:";
    t[cm::kPatternFill] = "Pattern fill";
    t[cm::kColourFill] = "Colour fill";
    t[cm::kNoFill] = "No fill";
    t[cm::kTitle] = "Chart title: ";
    t[cm::kSegment] = "Segment";
    t[cm::kValue] = "Value:";
    t[cm::kLabel] = "Label:";
    t[cm::kSegmentCount] = "Segments (C colour, N no fill) [";
    t[cm::kNotAboveZero] = "Every value must be above 0. Press a key";
    // Value starts at character 8 and Label at 19; rows lined up under this caption depend on
    // both.
    t[cm::kListCaption] = "Seg #  Value      Label";
    t[cm::kExplode] = "Pull out segment 1-";
    t[cm::kColumnSide] = "Column Left or Right? L/R:";
    t[cm::kLabels] = "Labels: Both Percent Values None Redo:";
    t[cm::kAbandoned] = "Chart abandoned. Returning to the graph";
    t[cm::kSecondColumn] = "Second column on this screen? Y/N:";
    t[cm::kNoPatternFile] = "Pattern file not found. Press <Ent>";
    t[cm::kNoPlotFile] = "Plot file cannot be opened. Press <Ent>";
    t[cm::kErrorAtLine] = " at line ";
    t[cm::kPressEnter] = " Press <Ent>";
    t[cm::kPlotter] = "Plotter ";
    t[cm::kOnePen] = "one pen";
    // A number goes in front of this text, hence the blank: "Plotter " + "6" + " pens". One pen
    // has a text of its own, as the plural would not fit.
    t[cm::kPens] = " pens";
    t[cm::kTooFewPoints] = "Must be 4-12 data points. Press <Ent>.";
    t[cm::kNoScaleStep] = "The value scale has no step. Press <Ent>.";
    return t;
}

// The assignments replace whole tables, so a second call leaves the same texts. The three arrays
// carry their sizes 55, 45 and 11 in their types; a resized table needs the same change in
// SharedState.
void fillPromptTables(SharedState& state) {
    state.promptTexts = graphPromptTexts();
    state.drawPromptTexts = drawPromptTexts();
    state.fontPromptTexts = fontPromptTexts();
    state.importMessages = importMessageTexts();
    state.editorMessages = editorMessageTexts();
    state.chartMessages = chartMessageTexts();
}

}  // namespace kv

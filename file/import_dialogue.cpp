/*
 * Leads the user from a file name to values in the memories. runImport() loops: it gets the file's
 * bytes, has askAnswers() put the questions the format needs, reads the bytes with readSource()
 * and places the result in the shared state. Refusals and a wish to start again go back to the
 * file question, and placeImport() runs only after a read that succeeded. offerSave() comes last
 * because the data file is written from that state, not from the bytes. Heading texts leave the
 * loop before the questions.
 */
#include "file/import_dialogue.h"

#include "file/file_messages.h"
#include "file/import/import_placement.h"
#include "file/import/import_readers.h"
#include "pc/files/text_files.h"
#include "shared/data/data_types.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

namespace fm = file_message;

// Rows of the dialogue.
constexpr int kRefusalRow = 4;
constexpr int kPeriodRow = 6;
// The row below must stay free: askStart() writes its message about a bad date there.
constexpr int kDateRow = 8;
constexpr int kRecordsRow = 12;
constexpr int kOrientationRow = 14;
// Shared by the SYLK row or column question and the dBASE field order; no format asks both.
constexpr int kPlaceRow = 16;
constexpr int kFirstPlaceRow = 18;
constexpr int kConfirmRow = 20;
constexpr int kSaveRow = 21;
constexpr int kNameRow = 23;

void refuse(FileSession& session, int row, std::string_view text) {
    sound(session.machine, tones::kErrorBeep);
    session.machine.text.writeRow(row, text);
}

int askDataType(FileSession& session) {
    for (;;) {
        const std::string typed = session.keyAt(kPeriodRow, session.message(fm::kPeriodType));
        if (const auto type = import::dataTypeOfLetter(typed)) return *type;
        sound(session.machine, tones::kErrorBeep);
    }
}

PeriodDate askStart(FileSession& session) {
    for (;;) {
        const std::string typed = session.lineAt(kDateRow, session.message(fm::kStartDate));
        if (const auto start = import::startDate(typed)) return *start;
        refuse(session, kDateRow + 1, session.message(fm::kBadDate));
    }
}

int askRecords(FileSession& session, int message, int enterGives) {
    for (;;) {
        const std::string typed = session.lineAt(kRecordsRow, session.message(message));
        if (const auto records = import::recordCount(typed, enterGives)) return *records;
        sound(session.machine, tones::kErrorBeep);
    }
}

// A row or column number; Enter gives "1".
std::string askPlace(FileSession& session, int row, int message) {
    const std::string typed = session.lineAt(row, session.message(message));
    return typed.empty() ? "1" : typed;
}

// The row or column that stays fixed is asked for first, then where the series begins along it.
// Answers 3 and 2 mean row 3 from column 2 in a row series, but column 3 from row 2 in a column
// series.
auto askSylkPlace(FileSession& session, import::Orientation orientation) -> import::SylkRequest {
    import::SylkRequest request;
    request.orientation = orientation;
    if (orientation == import::Orientation::kRow) {
        request.row = askPlace(session, kPlaceRow, fm::kSylkRow);
        request.column = askPlace(session, kFirstPlaceRow, fm::kFirstColumn);
    } else {
        request.column = askPlace(session, kPlaceRow, fm::kSylkColumn);
        request.row = askPlace(session, kFirstPlaceRow, fm::kFirstRow);
    }
    return request;
}

// The questions of one source; `datesGiven` when the file brings its own (a CSV date column).
ImportAnswers askAnswers(FileSession& session, SourceFormat format, bool datesGiven) {
    ImportAnswers answers;
    // When the file brings its dates, type and start keep their defaults, which readSource()
    // passes over in favour of the file's own.
    if (!datesGiven) {
        answers.dataType = askDataType(session);
        if (answers.dataType != data_type::kSeries) answers.start = askStart(session);
    }
    if (format == SourceFormat::kLotus || format == SourceFormat::kDbase) {
        answers.records = askRecords(session, fm::kRecords, import::kAllRecords);
    } else if (format == SourceFormat::kSylk) {
        answers.records = askRecords(session, fm::kSylkRecords, import::kSylkDefaultRecords);
    }
    if (format == SourceFormat::kSylk || format == SourceFormat::kLotus ||
        format == SourceFormat::kAscii) {
        answers.orientation = import::orientationOf(
            session.keyAt(kOrientationRow, session.message(fm::kOrientation)));
        if (format == SourceFormat::kSylk)
            answers.sylk = askSylkPlace(session, answers.orientation);
    }
    if (format == SourceFormat::kDbase && answers.dataType == data_type::kOther) {
        // Any key but "Y" means X first; the row is then written again to show the order taken.
        answers.yThenX = session.keyAt(kPlaceRow, session.message(fm::kFieldOrder)) == "Y";
        session.machine.text.writeRow(
            kPlaceRow, session.message(fm::kFieldOrder) + (answers.yThenX ? "Y-X" : "X-Y"));
    }
    return answers;
}

// The four file errors listed are reported and the import still ends normally; any other DosError
// goes on to the caller. The name is resolved inside the try, so a DosError from there is treated
// alike.
void writeDataFile(FileSession& session, const std::string& name) {
    try {
        pc::saveFile(session.machine.files.resolve(name),
                     import::importDataFileText(session.state));
    } catch (const pc::DosError& error) {
        switch (error.number()) {
            case pc::err::kBadFileNumber:
            case pc::err::kFileNotFound:
            case pc::err::kPermissionDenied:
            case pc::err::kPathNotFound:
                session.report(name + session.message(fm::kNotWritten));
                return;
            default: throw;
        }
    }
}

void offerSave(FileSession& session) {
    SharedState& s = session.state;
    const std::string save =
        session.keyAt(kSaveRow, session.message(fm::kSave) + s.dataDrive + "]? (Y or [N]):");
    if (save != "Y") return;
    const std::string typed =
        session.lineAt(kNameRow, session.message(fm::kDataFileName) + s.dataFileName + "]: ");
    // Enter keeps the name shown. A typed name is remembered as typed, before the write is tried;
    // the default extension goes only into the name of the file written.
    if (!typed.empty()) s.dataFileName = typed;
    writeDataFile(session, import::withDefaultExtension(s.dataDrive + s.dataFileName, "KVD"));
}

// The screen follows a SYLK reading record by record, marking and acknowledging each value
// stored, so a wrong row or column shows before the data is saved.
void showSylkReading(FileSession& session, std::string_view bytes, const ImportAnswers& answers) {
    pc::TextScreen& text = session.machine.text;
    text.clear();
    // Goes through the bytes a second time, with a request built by the same sylkRequest() as the
    // read itself, so both use the same row, column and count.
    for (const import::SylkRecordRead& read :
         import::sylkRecordsRead(bytes, sylkRequest(answers))) {
        text.print(read.record);
        if (read.stored) {
            text.print(" *DATA*");
            sound(session.machine, tones::kAcknowledge);
        }
        text.newLine();
    }
}

// Adds to the heading already in the state instead of replacing it, so importing two heading files
// joins their texts in that order.
void importHeading(FileSession& session, std::string_view bytes) {
    session.state.settingTexts[text_setting::kHeading] += import::readHeadingText(bytes);
    sound(session.machine, tones::kAcknowledge);
}

}  // namespace

void runImport(FileSession& session, const SourceKind& source) {
    for (;;) {
        session.machine.text.clear();
        const std::string question =
            std::string(source.name) + " " + session.message(fm::kFileQuestion);
        std::optional<std::string> name = session.fileName(question, source.extension);
        if (!name) return;
        if (source.format == SourceFormat::kLotus) name = import::lotusFileName(*name);
        const std::optional<std::string> bytes = session.fileBytes(*name);
        if (!bytes) continue;
        if (source.format == SourceFormat::kHeading) return importHeading(session, *bytes);
        // A trial read with the default place, made only to learn whether the file is SYLK at all.
        // Other refusals are ignored here, because they may come from a place the user has not
        // chosen yet.
        if (source.format == SourceFormat::kSylk &&
            import::readSylk(*bytes, {}).refusal == import::Refusal::kNotSylk) {
            refuse(session, kRefusalRow,
                   refusalMessage(session.state.importMessages, *name, import::Refusal::kNotSylk) +
                       session.message(fm::kPressEnter));
            // Waits for a key, since the next round clears the screen and the message with it.
            session.machine.readKey();
            continue;
        }
        // A CSV file is read here only to see whether it brings a data type, as the questions
        // depend on that; readSource() reads it again for the values.
        const bool datesGiven =
            source.format == SourceFormat::kCsv && import::readCsv(*bytes).data.dataType;
        const ImportAnswers answers = askAnswers(session, source.format, datesGiven);
        if (session.keyAt(kConfirmRow, session.message(fm::kConfirm)) == "R") continue;

        const ImportRead read = readSource(session.state, source.format, *bytes, answers);
        if (!read.result.ok()) {
            session.report(
                refusalMessage(session.state.importMessages, *name, *read.result.refusal));
            continue;
        }
        if (source.format == SourceFormat::kSylk) {
            showSylkReading(session, *bytes, answers);
        } else {
            sound(session.machine, tones::kAcknowledge);
        }
        import::placeImport(session.state, read.result.data, read.placement);
        if (read.result.data.pointsCut || read.result.data.labelsCut) {
            refuse(session, kConfirmRow, session.message(fm::kCut));
        }
        return offerSave(session);
    }
}

}  // namespace kv

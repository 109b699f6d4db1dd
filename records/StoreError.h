#pragma once
// What went wrong in the records store, as data: a kind the caller can act
// on, the engine's own words and the numbers a message may name. The
// sentences a user reads are made from it in records/ui (StoreMessages).

#include <QString>
#include <optional>
#include <utility>

class QSqlError;

namespace quorvel {

enum class StoreErrorKind {
    None,
    NotOpen,          // the store is not open
    InUse,            // SQLite: another program holds the file (busy or locked)
    Damaged,          // the engine found the file damaged
    HeldByStation,    // PostgreSQL: another station's lock outlasted our wait
    ServerTimedOut,   // PostgreSQL: a statement outlasted its bound
    NoSuchGroup,      // gid names no stored group
    IncompleteGroup,  // the stored group lacks a value (missing says which)
    CommentTooLong,   // count: the comment's length
    NumbersUsedUp,    // count: the highest number in use; gid: the group that found none
    Engine,           // any other error of the engine
    // Opening only:
    FileRefused,      // the path holds no file SQLite can be given (file says what)
    CannotOpen,       // SQLite could not open the file
    CannotConnect,    // PostgreSQL: no connection to the server
    SettingRefused,   // PostgreSQL: the server refused a session setting (detail)
    WrongTables,      // the tables are missing or of the wrong kinds (tables says how)
    // Finding the next group number:
    NoHighestNumber,  // the engine gave no row for the highest number, and no error
    BadHighestNumber, // the highest number stored is no whole number (detail: what stands there)
    // A group's inspection record:
    InspectionTextTooLong, // count: the text's length; detail: its column in the inspection table
    BadInspection,    // a value is not one we store or read (not a finite number, an
                      // unknown standard...); detail: its column
};

// What stands at an SQLite records file's path when it is not a file SQLite
// can be given.
struct FileProblem {
    enum class Kind {
        None, Missing, DanglingLink, Folder, NamedPipe, Device, Socket, NotRegular, Unreadable, Empty, AccessFile,
        NotADatabase, HeaderTooShort, HeaderInvalid, CutShort,
    };
    Kind kind = Kind::None;
    QString detail;        // DanglingLink: the link's target; Unreadable: the system's words
    qint64 size = 0;       // CutShort: the bytes there
    qint64 expected = 0;   // CutShort: the bytes its header speaks of
    bool found() const { return kind != Kind::None; }
};

// What is wrong with the tables of a database, found by StoreSchema.
struct TablesProblem {
    enum class Kind { None, Unreadable, MissingTable, MissingColumn, WrongKind };
    enum class ColumnKind { Integer, Real, DateTime, Text, Other };
    Kind kind = Kind::None;
    QString table;                               // "group", "data" or "inspection"
    QString column;                              // MissingColumn, WrongKind: its name in the table
    ColumnKind actual = ColumnKind::Other;       // WrongKind: what the column is
    ColumnKind expected = ColumnKind::Other;     // WrongKind: what it should be
    QString engineText;                          // Unreadable: the engine's words
    bool found() const { return kind != Kind::None; }
};

enum class MissingValue { None, ProbeType, Comment, Time };

struct StoreError {
    StoreErrorKind kind = StoreErrorKind::None;
    QString engineText;   // the engine's own text, untranslated; may be empty
    int gid = 0;
    qint64 count = 0;
    MissingValue missing = MissingValue::None;
    bool inReadings = false;   // the group's row was read, its readings were not
    FileProblem file;          // FileRefused
    TablesProblem tables;      // WrongTables
    QString detail;            // SettingRefused: the setting; BadHighestNumber: the value;
                               // Damaged on opening: what SQLite's check found

    bool failed() const { return kind != StoreErrorKind::None; }
};

// The kind of an engine error (busy, damaged, a station's lock...) with its text.
StoreError storeErrorOf(const QSqlError& error);
StoreError storeError(StoreErrorKind kind, int gid = 0, qint64 count = 0);
// For logs and test output: the kind's name and the engine's text; never shown to a user.
QString debugText(const StoreError& error);

// A value or the reason there is none.
template <typename T>
class StoreResult {
public:
    StoreResult(T value) : m_value(std::move(value)) {}
    StoreResult(StoreError error) : m_error(std::move(error)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return *m_value; }
    T& value() { return *m_value; }
    const T& operator*() const { return *m_value; }
    T& operator*() { return *m_value; }
    const T* operator->() const { return &*m_value; }
    T* operator->() { return &*m_value; }
    const StoreError& error() const { return m_error; }

private:
    std::optional<T> m_value;
    StoreError m_error;
};

} // namespace quorvel

#pragma once
// Message boxes and questions behind one small interface, so that tests can
// answer them or record them instead of blocking on a modal box.

#include <QString>

namespace quorvel {

enum class MsgIcon { Information, Warning, Error, Question };

// The answer to a question about work that would otherwise be lost.
enum class SaveAnswer { Save, Discard, Cancel };

class Messages {
public:
    virtual ~Messages() = default;
    virtual void show(const QString& caption, const QString& text, MsgIcon icon) = 0;
    // Yes/No question; true for Yes.
    virtual bool askYesNo(const QString& caption, const QString& text) = 0;
    // Save / Discard / Cancel question; closing the box is Cancel.
    virtual SaveAnswer askSaveDiscardCancel(const QString& caption, const QString& text) = 0;
    // Restore / Discard question about readings kept from an earlier run;
    // true for Restore, the default. Closing the box restores too: nothing
    // goes without the user saying so.
    virtual bool askRestoreOrDiscard(const QString& caption, const QString& text) = 0;
    // Where to write a new file: the chosen path, or empty when cancelled.
    // filter as a file dialog takes it, e.g. "CSV files (*.csv)".
    virtual QString askSaveFileName(const QString& caption, const QString& suggestedName, const QString& filter) = 0;
};

} // namespace quorvel

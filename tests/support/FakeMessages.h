#pragma once
// Records message boxes and answers questions from a script.

#include "platform/Messages.h"
#include <deque>
#include <functional>
#include <vector>

namespace quorvel::test {

struct ShownMessage {
    QString caption;
    QString text;
    MsgIcon icon;
};

class FakeMessages : public Messages {
public:
    void show(const QString& caption, const QString& text, MsgIcon icon) override
    {
        shown.push_back({caption, text, icon});
        if (onShow)
            onShow();
    }
    bool askYesNo(const QString& caption, const QString& text) override
    {
        shown.push_back({caption, text, MsgIcon::Question});
        if (answers.empty())
            return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }

    // Unscripted questions are cancelled: nothing is lost by accident.
    SaveAnswer askSaveDiscardCancel(const QString& caption, const QString& text) override
    {
        shown.push_back({caption, text, MsgIcon::Question});
        if (saveAnswers.empty())
            return SaveAnswer::Cancel;
        const SaveAnswer a = saveAnswers.front();
        saveAnswers.pop_front();
        return a;
    }

    // Unscripted, the readings are restored: nothing is lost by accident.
    bool askRestoreOrDiscard(const QString& caption, const QString& text) override
    {
        shown.push_back({caption, text, MsgIcon::Question});
        if (restoreAnswers.empty())
            return true;
        const bool a = restoreAnswers.front();
        restoreAnswers.pop_front();
        return a;
    }

    // The next scripted path; none left is a cancelled file dialog.
    QString askSaveFileName(const QString& caption, const QString& suggestedName, const QString& filter) override
    {
        fileQuestions.push_back({caption, suggestedName, filter});
        if (fileNames.empty())
            return {};
        const QString a = fileNames.front();
        fileNames.pop_front();
        return a;
    }

    std::vector<ShownMessage> shown;
    std::deque<bool> answers;
    std::deque<SaveAnswer> saveAnswers;
    std::deque<bool> restoreAnswers;   // true: Restore
    std::deque<QString> fileNames;
    struct FileQuestion {
        QString caption;
        QString suggestedName;
        QString filter;
    };
    std::vector<FileQuestion> fileQuestions;
    std::function<void()> onShow;   // runs while the "box" is open
};

} // namespace quorvel::test

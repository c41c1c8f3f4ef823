#pragma once
// Answers the forms' questions from a script instead of real windows, and keeps what was shown.
#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "authoring/forms/UserInterface.h"

namespace pellix::test {

struct ShownMessage {
    QString Text;
    MsgIcon Icon;
    QString Caption;
};

class TScriptedUi : public IUserInterface {
public:
    using IUserInterface::Message;

    std::deque<QStringList> OpenAnswers; // one per file-open dialog; empty list = cancelled
    std::deque<QString> SaveAnswers;     // one per save dialog; empty = cancelled
    std::function<int(QDialog&)> Modal;  // how modal dialogs are answered
    std::vector<ShownMessage> Messages;
    std::vector<FileDialogOptions> SaveSpecs;
    std::vector<FileDialogOptions> OpenSpecs;

    std::deque<MsgAnswer> Answers;        // one per question (Yes/No boxes); none left = Cancel
    std::vector<QString> Questions;

    MsgAnswer Message(QWidget*, const QString& Text, MsgIcon Icon, MsgButtons Buttons, const QString& Caption) override {
        Messages.push_back({Text, Icon, Caption});
        if (Buttons == MsgButtons::Ok) return MsgAnswer::Ok;
        Questions.push_back(Text);
        if (Answers.empty()) return MsgAnswer::Cancel;
        const MsgAnswer A = Answers.front();
        Answers.pop_front();
        return A;
    }
    QStringList OpenFiles(QWidget*, const FileDialogOptions& Options) override {
        OpenSpecs.push_back(Options);
        if (OpenAnswers.empty()) return {};
        QStringList A = OpenAnswers.front();
        OpenAnswers.pop_front();
        return A;
    }
    QString SaveFile(QWidget*, const FileDialogOptions& Options) override {
        SaveSpecs.push_back(Options);
        if (SaveAnswers.empty()) return {};
        QString A = SaveAnswers.front();
        SaveAnswers.pop_front();
        return A;
    }
    int ShowModal(QDialog& Dialog) override { return Modal ? Modal(Dialog) : int(QDialog::Rejected); }
    bool AskFind(QWidget*, QString&, bool&) override { return false; }
    bool AskReplace(QWidget*, QString&, QString&, bool&) override { return false; }
    void Restart() override {}
};

} // namespace pellix::test

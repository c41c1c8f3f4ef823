#pragma once
// The compile dialog: builds the installer from the main window's project, reporting each
// stage in a status list and on a progress bar. The build itself runs on a worker thread so the
// window keeps repainting; only its reports cross back, as queued signals.
#include <QString>
#include <memory>

#include "authoring/core/Builder.h"
#include "authoring/forms/CoreTexts.h"
#include "authoring/forms/Dialog.h"
#include "authoring/forms/UserInterface.h"
#include "common/Bytes.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QThread;
class QTime;

namespace pellix {

class TFormMain;

// A status line's time: the system's long time format, without a time zone.
QString StatusTime(const QTime& Time);

// Carries the builder's reports from the worker thread to the dialog.
class TBuildSignals : public QObject, public BuildReporter {
    Q_OBJECT
public:
    void AddStatus(std::string_view Message) override {
        emit Status(CoreText(Message));
    }
    void SetMaximum(std::int64_t Max) override { emit Maximum(Max); }
    void SetProgress(std::int64_t Position) override { emit Progress(Position); }
signals:
    void Status(const QString& Message);
    void Maximum(qint64 Max);
    void Progress(qint64 Position);
};

class TFormCompileProject : public TDialog {
    Q_OBJECT
public:
    TFormCompileProject(TFormMain& Main, IUserInterface& Ui);
    ~TFormCompileProject() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QFrame* PanelIcon = nullptr;
    QLabel* ImageIcon = nullptr;
    QPushButton* ButtonLoad = nullptr;
    QCheckBox* CheckCompress = nullptr; // "Compress the installer"
    QLabel* Label3 = nullptr;
    QPlainTextEdit* MemoStatus = nullptr;
    QLabel* Label4 = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QPushButton* ButtonCompile = nullptr;
    QPushButton* ButtonCancel = nullptr;

    FileDialogOptions SaveDialog;
    FileDialogOptions OpenDialog;

    // The installer being built, as chosen in the save dialog.
    QString OutputFileName;
    // The icon the next installer gets: the .ico file's bytes exactly as loaded, the project's
    // icon or the default one.
    Bytes IconData;

    void FormShow();
    void ButtonCompileClick();
    void ButtonLoadClick();
    void ButtonCancelClick();
    void AddStatus(const QString& Message);
    // Shows the lines every installation would refuse and returns true when there are any.
    bool RefuseScript();
    // Starts the build; it ends with BuildFinished.
    void BuildInstaller();
    bool Building() const { return Worker_ != nullptr; }

signals:
    void BuildFinished(bool Succeeded);

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void reject() override;

private:
    struct TBuildRun;
    void ShowIcon();
    void LoadProjectIcon();
    void SetMaximum(qint64 Max);
    void SetProgress(qint64 Position);
    void BuildEnded();

    TFormMain& Main_;
    IUserInterface& Ui_;
    QThread* Worker_ = nullptr;
    std::shared_ptr<TBuildRun> Run_;
    qint64 Maximum_ = 0;
};

} // namespace pellix

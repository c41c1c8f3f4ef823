#include "authoring/forms/CoreTexts.h"
#include "authoring/forms/FormCompileProject.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>
#include <QTime>
#include <climits>

#include "authoring/core/DefaultIcon.h"
#include "authoring/core/IconFile.h"
#include "authoring/core/ScriptLint.h"
#include "authoring/forms/FormError.h"
#include "authoring/forms/FormMain.h"
#include "common/HostPath.h"

namespace pellix {

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

} // namespace

// What one build needs and leaves behind; shared with the worker thread, which writes Result
// before it finishes and touches nothing else of the dialog.
struct TFormCompileProject::TBuildRun {
    BuildInput Input;
    std::optional<pellix::Result<BuildOutput>> Outcome;
    TBuildSignals Reporter;
};

TFormCompileProject::TFormCompileProject(TFormMain& Main, IUserInterface& Ui)
    : TDialog(&Main), Main_(Main), Ui_(Ui) {
    setWindowTitle(tr("Compile project"));
    setFont(Main.font());
    // Its first size is its smallest; a larger one gives the status list the room.
    resize(289, 374);
    setMinimumSize(289, 374);
    setSizeGripEnabled(true);

    auto Place = [this](auto* Widget, int Left, int Top, int Width, int Height) {
        Widget->setGeometry(Left, Top, Width, Height);
        return Widget;
    };
    Label1 = Place(new QLabel(tr("This will compile the project and build an"), this), 8, 8, 273, 16);
    Label2 = Place(new QLabel(tr("exe-file that will be your installer."), this), 8, 24, 273, 16);
    Label5 = Place(new QLabel(tr("Choose an icon for your installer:"), this), 8, 48, 273, 16);
    PanelIcon = Place(new QFrame(this), 8, 68, 49, 49);
    PanelIcon->setFrameShape(QFrame::Panel);
    PanelIcon->setFrameShadow(QFrame::Sunken);
    ImageIcon = Place(new QLabel(PanelIcon), 8, 8, 32, 32);
    ImageIcon->setObjectName(QStringLiteral("ImageIcon"));
    ImageIcon->setAlignment(Qt::AlignCenter);
    ButtonLoad = Place(new QPushButton(tr("&Load icon.."), this), 68, 72, 89, 25);
    CheckCompress = Place(new QCheckBox(tr("Com&press the installer"), this), 68, 101, 213, 18);
    CheckCompress->setObjectName(QStringLiteral("CheckCompress"));
    Label3 = Place(new QLabel(tr("Status:"), this), 8, 126, 273, 16);
    MemoStatus = Place(new QPlainTextEdit(this), 8, 142, 273, 136);
    MemoStatus->setReadOnly(true);
    // A status line that is longer than the box wraps rather than being cut.
    MemoStatus->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoStatus->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label4 = Place(new QLabel(tr("Progress:"), this), 8, 286, 273, 16);
    ProgressBar = Place(new QProgressBar(this), 8, 302, 273, 22);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setFormat(QStringLiteral("%p%"));
    ProgressBar->setAlignment(Qt::AlignCenter);
    {
        QPalette Navy = ProgressBar->palette();
        Navy.setColor(QPalette::Highlight, QColor(0, 0, 128));
        Navy.setColor(QPalette::HighlightedText, Qt::white);
        ProgressBar->setPalette(Navy);
    }
    ButtonCompile = Place(new QPushButton(tr("&Compile"), this), 112, 340, 81, 25);
    ButtonCompile->setDefault(true);
    // Alt+C is Compile's; Close takes its o.
    ButtonCancel = Place(new QPushButton(tr("Cl&ose"), this), 200, 340, 81, 25);

    SaveDialog.Title = tr("Compile project");
    SaveDialog.Filter = tr("Program (*.exe)|*.exe");
    SaveDialog.DefaultSuffix = QStringLiteral("exe");
    OpenDialog.Title = tr("Load icon");
    OpenDialog.Filter = tr("Icons (*.ico)|*.ico");

    const auto Default = DefaultIconFile();
    IconData.assign(Default.begin(), Default.end());
    ShowIcon();

    connect(ButtonCompile, &QPushButton::clicked, this, &TFormCompileProject::ButtonCompileClick);
    connect(ButtonLoad, &QPushButton::clicked, this, &TFormCompileProject::ButtonLoadClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormCompileProject::ButtonCancelClick);
    // The project's own setting, the same as the Information page's box.
    connect(CheckCompress, &QCheckBox::clicked, this, [this](bool Checked) { Main_.SetCompress(Checked); });
}

TFormCompileProject::~TFormCompileProject() {
    // The worker holds the build's state, not the dialog; still, it must not outlive the program.
    if (Worker_) Worker_->wait();
}

void TFormCompileProject::showEvent(QShowEvent* Event) {
    TDialog::showEvent(Event);
    FormShow();
}

void TFormCompileProject::FormShow() {
    if (Building()) return;
    SetMaximum(0);
    SetProgress(0);
    MemoStatus->clear();
    CheckCompress->setChecked(Main_.Project.Compress);
    LoadProjectIcon();
    ButtonCompile->setFocus();
}

void TFormCompileProject::LoadProjectIcon() {
    const auto Default = DefaultIconFile();
    IconData.assign(Default.begin(), Default.end());
    const QString Path = QString::fromStdString(Main_.Project.IconPath);
    if (!Path.isEmpty()) {
        QFile File(Path);
        Bytes Data;
        if (File.open(QIODevice::ReadOnly)) {
            const QByteArray Read = File.readAll();
            Data.assign(Read.begin(), Read.end());
        }
        if (!Data.empty() && TIconFile::FromBytes(Data).IsValid())
            IconData = std::move(Data);
        else
            AddStatus(tr("The project's icon \"%1\" cannot be read; the installer gets the default "
                                     "icon.")
                          .arg(Path));
    }
    ShowIcon();
}

void TFormCompileProject::closeEvent(QCloseEvent* Event) {
    // The output file is still being written; the dialog stays until the build ends.
    if (Building()) {
        Event->ignore();
        return;
    }
    TDialog::closeEvent(Event);
}

void TFormCompileProject::resizeEvent(QResizeEvent* Event) {
    TDialog::resizeEvent(Event);
    if (!ButtonCancel) return;
    // The controls stand where the first size puts them; what the dialog grows by goes to the
    // width of every line and to the height of the status list, and the buttons stay in the corner.
    const int Wider = width() - 289, Taller = height() - 374;
    for (QWidget* Line : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label5),
                          static_cast<QWidget*>(Label3)})
        Line->resize(273 + Wider, Line->height());
    MemoStatus->resize(273 + Wider, 136 + Taller);
    Label4->setGeometry(8, 286 + Taller, 273 + Wider, 16);
    ProgressBar->setGeometry(8, 302 + Taller, 273 + Wider, 22);
    ButtonCompile->move(112 + Wider, 340 + Taller);
    ButtonCancel->move(200 + Wider, 340 + Taller);
}

void TFormCompileProject::reject() {
    if (!Building()) TDialog::reject();
}

void TFormCompileProject::ShowIcon() {
    QPixmap Picture;
    Picture.loadFromData(reinterpret_cast<const uchar*>(IconData.data()), static_cast<uint>(IconData.size()),
                         "ICO");
    ImageIcon->setPixmap(Picture.isNull() ? QPixmap() : Picture.scaled(32, 32, Qt::KeepAspectRatio));
}

void TFormCompileProject::ButtonLoadClick() {
    OpenDialog.Directory = Main_.ProjectFolder();
    const QStringList Chosen = Ui_.OpenFiles(this, OpenDialog);
    if (Chosen.isEmpty()) return;
    if (const auto NotHeld = PathNotHeld(Chosen.constFirst().toStdString(), Main_.Project.CodePage)) {
        Ui_.GeneralError(this, tr("Cannot use the icon \"%1\": %2.").arg(Chosen.constFirst(), Q(*NotHeld)));
        return;
    }
    QFile File(Chosen.constFirst());
    if (!File.open(QIODevice::ReadOnly)) {
        Ui_.GeneralError(this, tr("Cannot open file \"%1\". %2").arg(File.fileName(), File.errorString()));
        return;
    }
    const QByteArray Read = File.readAll();
    Bytes Data(Read.begin(), Read.end());
    // An icon whose directory does not match its size would only fail later, inside the build.
    if (!TIconFile::FromBytes(Data).IsValid()) {
        Ui_.Message(this, tr("Invalid file format. You can only load icons."), MsgIcon::Error);
        return;
    }
    IconData = std::move(Data);
    ShowIcon();
    // Kept with the project, so the next compile uses it again.
    Main_.Document->SetIconPath(Chosen.constFirst().toStdString());
}

void TFormCompileProject::ButtonCancelClick() {
    if (Building()) return;
    done(8);
}

QString StatusTime(const QTime& Time) {
    // The long time format without its time zone, which says nothing to an author watching a build.
    QString Format = QLocale::system().timeFormat(QLocale::LongFormat);
    Format.remove(QRegularExpression(QStringLiteral("\\s*\\(?t+\\)?")));
    return QLocale::system().toString(Time, Format.trimmed());
}

void TFormCompileProject::AddStatus(const QString& Message) {
    const QString Time = StatusTime(QTime::currentTime());
    MemoStatus->appendPlainText(Time + QStringLiteral(": ") + Message);
    MemoStatus->verticalScrollBar()->setValue(MemoStatus->verticalScrollBar()->maximum());
}

void TFormCompileProject::SetMaximum(qint64 Max) {
    Maximum_ = Max;
    // The bar counts in ints; a larger build is shown in proportion. A range of 0 would make it a
    // busy bar, so an idle or empty gauge counts to 1 and shows 0 %.
    ProgressBar->setRange(0, static_cast<int>(std::clamp<qint64>(Max, 1, INT_MAX)));
}

void TFormCompileProject::SetProgress(qint64 Position) {
    const qint64 Clamped = std::clamp<qint64>(Position, 0, std::max<qint64>(Maximum_, 0));
    if (Maximum_ > INT_MAX)
        ProgressBar->setValue(static_cast<int>(static_cast<double>(Clamped) / static_cast<double>(Maximum_) * INT_MAX));
    else
        ProgressBar->setValue(static_cast<int>(Clamped));
}

bool TFormCompileProject::RefuseScript() {
    TLintProject Known;
    std::vector<std::string> Names;
    for (const TFile& File : Main_.Project.Files) Names.push_back(File.FileName);
    Known.FileNames = std::move(Names);
    Known.CodePage = Main_.Project.CodePage;
    const std::vector<TDiagnostic> Refused = InstallerRefusals(Main_.CodeLines(), Known);
    if (Refused.empty()) return false;
    QStringList Lines{tr("Every installation would fail on these lines of the script:"), QString()};
    for (const TDiagnostic& D : Refused) Lines << QString::fromStdString(FormatDiagnostic(D));
    Lines << QString() << tr("Correct them on the Code page; nothing was built.");
    AddStatus(tr("The installer would refuse %1 line(s) of the script; nothing was built.")
                  .arg(Refused.size()));
    Main_.ErrorForm()->ShowError(tr("Error"), tr("Can't compile project."), Lines);
    return true;
}

void TFormCompileProject::ButtonCompileClick() {
    if (Building()) return;
    if (RefuseScript()) return;
    SaveDialog.Directory = Main_.ProjectFolder();
    SaveDialog.DefaultName = Main_.ProjectFileStem() + QStringLiteral(".exe");
    const QString Chosen = Ui_.SaveFile(this, SaveDialog);
    if (Chosen.isEmpty()) return;
    OutputFileName = Chosen;
    ButtonCompile->setEnabled(false);
    BuildInstaller();
}

void TFormCompileProject::BuildInstaller() {
    if (Building()) return;
    ButtonCompile->setEnabled(false);
    ButtonCancel->setEnabled(false);
    ButtonLoad->setEnabled(false);
    CheckCompress->setEnabled(false);
    MemoStatus->clear();

    // Everything the build reads from the main window is taken now, on this thread.
    auto Run = std::make_shared<TBuildRun>();
    BuildInput& In = Run->Input;
    In.CodeLines = Main_.CodeLines();
    for (const TFile& File : Main_.Project.Files) In.Files.push_back({File.FileName, File.FileSize});
    In.ModInfo = FromEditorText(Main_.MemoModInfo->toPlainText());
    In.ModName = Main_.EditModName->text().toStdString();
    In.AuthorName = Main_.EditAuthorName->text().toStdString();
    In.TitleImagePath = Main_.Project.TitleImagePath;
    In.TitleImageSize = Main_.Project.TitleImageSize;
    In.IconFile = IconData;
    In.CodePage = Main_.Project.CodePage;
    In.Compress = Main_.Project.Compress;
    In.GameVersions = Main_.Project.GameVersions;
    In.OutputFileName = HostPath(OutputFileName.toStdString());

    connect(&Run->Reporter, &TBuildSignals::Status, this, &TFormCompileProject::AddStatus, Qt::QueuedConnection);
    connect(&Run->Reporter, &TBuildSignals::Maximum, this, &TFormCompileProject::SetMaximum, Qt::QueuedConnection);
    connect(&Run->Reporter, &TBuildSignals::Progress, this, &TFormCompileProject::SetProgress,
            Qt::QueuedConnection);

    Run_ = Run;
    Worker_ = QThread::create([Run] {
        try {
            Run->Outcome = pellix::BuildInstaller(Run->Input, Run->Reporter);
        } catch (const std::exception& E) {
            // Nothing may escape a thread; the failure is shown like any other.
            Run->Outcome = pellix::Result<BuildOutput>(MakeError(ErrorKind::Internal, E.what()));
        }
    });
    // Queued after every report the worker sent, so the status list is complete when it runs.
    connect(Worker_, &QThread::finished, this, &TFormCompileProject::BuildEnded, Qt::QueuedConnection);
    Worker_->start();
}

void TFormCompileProject::BuildEnded() {
    Worker_->wait();
    Worker_->deleteLater();
    Worker_ = nullptr;
    std::shared_ptr<TBuildRun> Run = std::move(Run_);
    ButtonCancel->setEnabled(true);
    ButtonLoad->setEnabled(true);
    CheckCompress->setEnabled(true);

    const bool Succeeded = Run->Outcome && Run->Outcome->ok();
    if (Succeeded) {
        // The package took a blank for an empty name; the project keeps what the author wrote, so
        // compiling alone changes nothing that would need saving.
        ButtonCompile->setEnabled(true);
        Ui_.Message(this, CoreText(BuildText::CompiledTo).replace(QStringLiteral("%s"), OutputFileName),
                    MsgIcon::Information);
    } else {
        ButtonCompile->setEnabled(true);
        if (!Run->Outcome) {
            Ui_.GeneralError(this, tr("The build ended without a result."));
        } else if (!IsRuntimeMissing(Run->Outcome->error())) {
            Ui_.GeneralError(this, QString::fromStdString(Run->Outcome->error().message));
        }
    }
    emit BuildFinished(Succeeded);
}

} // namespace pellix

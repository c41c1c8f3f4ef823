// Every form in each of the program's languages: the texts are translated where a translation
// exists, and no label, button, tab or menu title is cut by its widget.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "ScriptedUi.h"
#include "authoring/forms/FormAbout.h"
#include "authoring/forms/FormAddCommand.h"
#include "authoring/forms/FormAddFile.h"
#include "authoring/forms/FormCompileProject.h"
#include "authoring/forms/FormError.h"
#include "authoring/forms/FormMain.h"
#include "authoring/forms/FormNewProject.h"
#include "authoring/forms/Forms.h"
#include "authoring/forms/Language.h"

using namespace pellix;

namespace {

// The text as drawn: the access-key marks are not shown.
QString Shown(QString Text) {
    return Text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QChar(1), QLatin1Char('&'));
}

int WidestLine(const QFontMetrics& Metrics, const QString& Text) {
    int Widest = 0;
    for (const QString& Line : Text.split(QLatin1Char('\n')))
        Widest = std::max(Widest, Metrics.horizontalAdvance(Line));
    return Widest;
}

// Where a text of this widget does not fit: "Form: widget "text" needs N pixels, has M".
QStringList CutTexts(QWidget* Form) {
    QStringList Cut;
    auto Report = [&](QWidget* W, const QString& Text, int Needs, int Has) {
        if (Needs > Has)
            Cut << QStringLiteral("%1: %2 \"%3\" needs %4 pixels, has %5")
                       .arg(QString::fromLatin1(Form->metaObject()->className()),
                            QString::fromLatin1(W->metaObject()->className()), Text)
                       .arg(Needs)
                       .arg(Has);
    };
    for (QLabel* Label : Form->findChildren<QLabel*>()) {
        if (!Label->isVisibleTo(Form) || Label->text().isEmpty() ||
            Label->textFormat() == Qt::RichText)
            continue;
        const QString Text = Label->buddy() ? Shown(Label->text()) : Label->text();
        const QRect Room = Label->contentsRect();
        if (Label->wordWrap())
            Report(Label, Text, Label->heightForWidth(Label->width()), Label->height());
        else
            Report(Label, Text, WidestLine(Label->fontMetrics(), Text), Room.width());
    }
    for (QAbstractButton* Button : Form->findChildren<QAbstractButton*>()) {
        if (!Button->isVisibleTo(Form) || Button->text().isEmpty())
            continue;
        if (qobject_cast<QCheckBox*>(Button) || qobject_cast<QRadioButton*>(Button)) {
            Report(Button, Button->text(), Button->sizeHint().width(), Button->width());
        } else if (qobject_cast<QPushButton*>(Button)) {
            // The text within the button's frame; its sizeHint would also count the style's least
            // width and generous margins, which a squeezed button gives up without cutting a
            // letter.
            const int Frame =
                Button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Button);
            Report(Button, Button->text(),
                   WidestLine(Button->fontMetrics(), Shown(Button->text())) + 2 * Frame + 2,
                   Button->width());
        }
    }
    for (QTabBar* Tabs : Form->findChildren<QTabBar*>()) {
        if (!Tabs->isVisibleTo(Form))
            continue;
        // The bar's wish is every tab at its full text; less room elides or scrolls them.
        QStringList Titles;
        for (int i = 0; i < Tabs->count(); ++i)
            Titles << Tabs->tabText(i);
        Report(Tabs, Titles.join(QLatin1Char('|')), Tabs->sizeHint().width(), Tabs->width());
    }
    return Cut;
}

void RemoveTranslations() {
    for (QTranslator* Translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(Translator);
        delete Translator;
    }
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
    QTemporaryDir Settings;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // The choice made in View > Language lands here, not in the settings of whoever runs the
        // test.
        QVERIFY(Settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Settings.path());
    }
    void cleanup() { RemoveTranslations(); }

    void choosesTheSystemsLanguage_data() {
        QTest::addColumn<QString>("Remembered");
        QTest::addColumn<QString>("System");
        QTest::addColumn<QString>("Expected");
        QTest::newRow("C") << QString() << QStringLiteral("C") << QStringLiteral("en");
        QTest::newRow("Russian") << QString() << QStringLiteral("ru-RU") << QStringLiteral("ru");
        QTest::newRow("Austrian German")
            << QString() << QStringLiteral("de-AT") << QStringLiteral("de");
        QTest::newRow("Portuguese of Portugal")
            << QString() << QStringLiteral("pt-PT") << QStringLiteral("pt_BR");
        QTest::newRow("Canadian French")
            << QString() << QStringLiteral("fr-CA") << QStringLiteral("fr");
        QTest::newRow("no translation")
            << QString() << QStringLiteral("ja-JP") << QStringLiteral("en");
        QTest::newRow("second display language")
            << QString() << QStringLiteral("ja-JP,it-IT,fr-FR") << QStringLiteral("it");
        QTest::newRow("chosen") << QStringLiteral("pl") << QStringLiteral("de-DE")
                                << QStringLiteral("pl");
        QTest::newRow("chosen English")
            << QStringLiteral("en") << QStringLiteral("ru-RU") << QStringLiteral("en");
        QTest::newRow("unknown choice")
            << QStringLiteral("xx") << QStringLiteral("uk-UA") << QStringLiteral("uk");
    }
    void choosesTheSystemsLanguage() {
        QFETCH(QString, Remembered);
        QFETCH(QString, System);
        QFETCH(QString, Expected);
        // The display languages in the user's order, as QLocale::system().uiLanguages() gives them.
        QCOMPARE(ChooseUiLanguage(Remembered, System.split(QLatin1Char(','))), Expected);
    }

    // View > Language lists each language in its own name; a choice is remembered for the next
    // start.
    void languageMenuRemembersTheChoice() {
        // On Windows the settings live in the registry, which the path above does not move.
        const QString Before = RememberedUiLanguage();
        test::TScriptedUi Ui;
        const TForms Forms = CreateForms(Ui);
        const std::unique_ptr<TFormMain> Main(Forms.FormMain);
        auto* Menu = Main->findChild<QMenu*>(QStringLiteral("ItmLanguage"));
        QVERIFY(Menu);
        QStringList Names;
        for (QAction* Entry : Menu->actions())
            Names << Entry->text();
        QCOMPARE(Names.size(), UiLanguages().size());
        QVERIFY(Names.contains(QStringLiteral("Русский")));
        QVERIFY(Names.contains(QStringLiteral("Polski")));
        QVERIFY(Names.contains(QStringLiteral("Português (Brasil)")));
        for (QAction* Entry : Menu->actions())
            if (Entry->text() == QLatin1String("Polski"))
                Entry->trigger();
        QCOMPARE(RememberedUiLanguage(), QStringLiteral("pl"));
        QCOMPARE(Ui.Messages.size(), std::size_t{1});
        QVERIFY(Ui.Messages.front().Text.contains(QStringLiteral("Polski")));
        QCOMPARE(ChooseUiLanguage(RememberedUiLanguage(), {QStringLiteral("de-DE")}),
                 QStringLiteral("pl"));
        RememberUiLanguage(Before);
    }

    // English is the program's own text: nothing is loaded, so LANG=C shows it exactly.
    void englishLoadsNothing() {
        InstallUiLanguage(*qApp, QStringLiteral("en"));
        QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
    }

    void formsSpeakTheLanguageAndTheirTextsFit_data() {
        QTest::addColumn<QString>("Code");
        QTest::addColumn<QString>("FileMenu");
        const QStringList FileMenus{
            QStringLiteral("&File"),    QStringLiteral("&Файл"),  QStringLiteral("&Файл"),
            QStringLiteral("&Plik"),    QStringLiteral("&Datei"), QStringLiteral("&Archivo"),
            QStringLiteral("&Arquivo"), QStringLiteral("&File"),  QStringLiteral("&Fichier")};
        for (int i = 0; i < UiLanguages().size(); ++i)
            QTest::newRow(qPrintable(UiLanguages().at(i)))
                << UiLanguages().at(i) << FileMenus.at(i);
    }
    void formsSpeakTheLanguageAndTheirTextsFit() {
        QFETCH(QString, Code);
        QFETCH(QString, FileMenu);
        InstallUiLanguage(*qApp, Code);
        test::TScriptedUi Ui;
        const TForms Forms = CreateForms(Ui);
        const std::unique_ptr<TFormMain> Main(Forms.FormMain);
        Main->resize(Main->sizeHint().expandedTo(QSize(640, 480)));
        Main->show();
        QCOMPARE(Main->menuBar()->actions().constFirst()->text(), FileMenu);
        // Qt's own texts come along: a standard button of a message box.
        if (Code == QLatin1String("de"))
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                     QStringLiteral("Abbrechen"));

        QStringList Cut = CutTexts(Main.get());
        // The pages are shown only with a project open.
        Ui.Modal = [](QDialog&) { return int(QDialog::Accepted); };
        Main->ItmNewProjectClick();
        QVERIFY(Main->Project.Active);
        auto* Pages = Main->findChild<QTabWidget*>(QStringLiteral("PageControl"));
        for (int i = 0; i < Pages->count(); ++i) {
            Pages->setCurrentIndex(i);
            QCoreApplication::processEvents();
            Cut << CutTexts(Main.get());
            Cut << CutTexts(Pages->widget(i));
        }
        // The menu bar keeps every title on one row.
        Cut << (Main->menuBar()->sizeHint().width() > Main->width()
                    ? QStringList{QStringLiteral("the menu bar is wider than the window")}
                    : QStringList{});

        const QList<QWidget*> Dialogs{Forms.FormNewProject, Forms.FormAddFile, Forms.FormError,
                                      Forms.FormAbout, Forms.FormCompileProject};
        for (QWidget* Dialog : Dialogs) {
            Dialog->show();
            QCoreApplication::processEvents();
            Cut << CutTexts(Dialog);
            Dialog->hide();
        }
        // The add-command dialog shows one command's parameters at a time.
        Forms.FormAddCommand->show();
        auto* Commands = Forms.FormAddCommand->findChild<QComboBox*>();
        for (int i = 0; i < Commands->count(); ++i) {
            Commands->setCurrentIndex(i);
            QCoreApplication::processEvents();
            Cut << CutTexts(Forms.FormAddCommand);
        }
        Forms.FormAddCommand->hide();
        Cut.removeDuplicates();
        if (!Cut.isEmpty())
            QFAIL(qPrintable(Cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"

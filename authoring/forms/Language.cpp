/*
 * Picks, installs and offers the interface language of the authoring tool. The choice is stored
 * under the "Language" key of the application's QSettings, read once at start by ChooseUiLanguage
 * and InstallUiLanguage, and written by the Language submenu. A choice made in the menu is only
 * stored, so it takes effect at the next start. Translations come from the program's resources,
 * and Qt's own texts also come from Qt's translations folder.
 */
#include "authoring/forms/Language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QTranslator>

#include "authoring/forms/UserInterface.h"

namespace pellix {

namespace {

// Organization and application are both "Pellix", so every call reads and writes the same store.
QSettings Settings() {
    return QSettings(QStringLiteral("Pellix"), QStringLiteral("Pellix"));
}

const QString& LanguageKey() {
    static const QString Key = QStringLiteral("Language");
    return Key;
}

// Each language as its speakers write it, so that an author who cannot read the current one still
// finds their own.
QString NativeName(const QString& Code) {
    // pt_BR gets a fixed name that names the country as well as the language.
    if (Code == QLatin1String("pt_BR"))
        return QStringLiteral("Português (Brasil)");
    const QLocale Locale(Code);
    QString Name = Locale.nativeLanguageName();
    // Capitalizes with the language's own casing rules, so a name given lower-case by QLocale
    // starts with a capital.
    if (!Name.isEmpty())
        Name[0] = Locale.toUpper(Name.left(1)).at(0);
    return Name;
}

// Tries the paths in order and stops at the first that exists and loads; false when none does, and
// then the translator is left empty.
bool LoadInto(QTranslator& Translator, const QStringList& Paths) {
    for (const QString& Path : Paths)
        if (QFile::exists(Path) && Translator.load(Path))
            return true;
    return false;
}

} // namespace

const QStringList& UiLanguages() {
    static const QStringList Codes{
        QStringLiteral("en"),    QStringLiteral("ru"), QStringLiteral("uk"),
        QStringLiteral("pl"),    QStringLiteral("de"), QStringLiteral("es"),
        QStringLiteral("pt_BR"), QStringLiteral("it"), QStringLiteral("fr")};
    return Codes;
}

QString ChooseUiLanguage(const QString& Remembered, const QStringList& SystemLanguages) {
    // An empty or unknown remembered code falls through to the system languages.
    if (UiLanguages().contains(Remembered))
        return Remembered;
    for (const QString& Wanted : SystemLanguages)
        for (const QString& Code : UiLanguages())
            if (QLocale(Code).language() == QLocale(Wanted).language())
                return Code;
    return QStringLiteral("en");
}

QString RememberedUiLanguage() {
    return Settings().value(LanguageKey()).toString();
}

void RememberUiLanguage(const QString& Code) {
    Settings().setValue(LanguageKey(), Code);
}

void InstallUiLanguage(QCoreApplication& App, const QString& Code) {
    // English is the source text, so it has no translator to load.
    if (Code == QLatin1String("en") || !UiLanguages().contains(Code))
        return;
    // Owned by App, so the translator lives as long as the application even when it is never
    // installed.
    auto* Own = new QTranslator(&App);
    if (LoadInto(*Own, {QStringLiteral(":/i18n/pellix_%1.qm").arg(Code)}))
        QCoreApplication::installTranslator(Own);
    // Qt's standard buttons, file dialogs and context menus: the static Windows program carries
    // these texts inside; on Linux they come with Qt's translations package.
    auto* Qt = new QTranslator(&App);
    const QString QtFile = QStringLiteral("qtbase_%1.qm").arg(Code);
    // The program's resources are tried first, then Qt's installed translations folder.
    if (LoadInto(*Qt,
                 {QStringLiteral(":/qt_i18n/") + QtFile,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QLatin1Char('/') + QtFile}))
        QCoreApplication::installTranslator(Qt);
}

QMenu* AddLanguageMenu(QMenu* Parent, QWidget* Window, IUserInterface& Ui) {
    QMenu* Menu = Parent->addMenu(QCoreApplication::translate("pellix::TFormMain", "&Language"));
    Menu->setObjectName(QStringLiteral("ItmLanguage"));
    auto* Group = new QActionGroup(Menu);
    // Computed as at start, so the checked entry is the language actually in use.
    const QString Current = ChooseUiLanguage(RememberedUiLanguage(), QLocale::system().uiLanguages());
    for (const QString& Code : UiLanguages()) {
        QAction* Entry = Menu->addAction(NativeName(Code));
        Entry->setCheckable(true);
        Entry->setChecked(Code == Current);
        Entry->setData(Code);
        // The group makes the check marks exclusive.
        Group->addAction(Entry);
        // With Window as context, the connection ends when the window is destroyed; Ui is captured
        // by reference and must outlive it.
        QObject::connect(Entry, &QAction::triggered, Window, [Window, Code, &Ui] {
            RememberUiLanguage(Code);
            Ui.Message(Window,
                       QCoreApplication::translate("pellix::TFormMain",
                                                   "Pellix speaks %1 from its next start.")
                           .arg(NativeName(Code)),
                       MsgIcon::Information);
        });
    }
    return Menu;
}

} // namespace pellix

#pragma once
// The language the authoring tool speaks: one of the nine the installer speaks, chosen from the
// system's language unless the author picked one in View > Language.
#include <QString>
#include <QStringList>

class QCoreApplication;
class QMenu;
class QWidget;

namespace pellix {

class IUserInterface;

// The codes of the translations the program carries, English first: en, ru, uk, pl, de, es,
// pt_BR, it, fr.
const QStringList& UiLanguages();

// The language to speak: the remembered choice when it is one of ours, else the first of the
// system's display languages (QLocale::uiLanguages(), in the user's order) that we speak in any of
// its countries (de-AT speaks de, pt-PT speaks pt_BR), else English.
QString ChooseUiLanguage(const QString& Remembered, const QStringList& SystemLanguages);

// The author's choice from View > Language; empty when none was made.
QString RememberedUiLanguage();
void RememberUiLanguage(const QString& Code);

// Loads the program's and Qt's own texts in this language into the application; English loads
// nothing, so the program shows its source texts exactly.
void InstallUiLanguage(QCoreApplication& App, const QString& Code);

// The Language submenu: each language in its own name; a choice is remembered and takes effect
// when the program next starts.
QMenu* AddLanguageMenu(QMenu* Parent, QWidget* Window, IUserInterface& Ui);

} // namespace pellix

#pragma once
// Help → Script language: the six commands, their forms, examples and the rules of the script,
// beside the main window while the author writes.
#include "authoring/forms/Dialog.h"

class QTextBrowser;

namespace pellix {

class TFormHelp : public TDialog {
    Q_OBJECT
public:
    explicit TFormHelp(QWidget* Owner);

    QTextBrowser* BrowserHelp = nullptr;
};

// The help text, as HTML.
QString ScriptLanguageHelp();

} // namespace pellix

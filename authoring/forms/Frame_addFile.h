/*
 * Declares the addFile panel. Its controls are public pointers that the constructor sets, and
 * Fields reports the combos as flags and the edits as plain text.
 */
#pragma once
// The add-command dialog's sub-panel for addFile.
#include <QFrame>

#include "authoring/core/CommandLine.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace pellix {

class TFrame_addFile : public QFrame {
    Q_OBJECT
public:
    explicit TFrame_addFile(QWidget* Parent);

    QLabel* Label1 = nullptr;
    QComboBox* ComboIn = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ComboReplace = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* EditFilename = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* EditIndex = nullptr;

    void ComboInChange();
    void Reset();
    TAddFileFields Fields() const;
};

} // namespace pellix

/*
 * Declares the addText panel. ComboPos's index doubles as a TAddTextPos value, and
 * Label4/EditIndex and Label5/EditExisting take turns on the same row.
 */
#pragma once
// The add-command dialog's sub-panel for addText.
#include <QFrame>

#include "authoring/core/CommandLine.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace pellix {

class TFrame_addText : public QFrame {
    Q_OBJECT
public:
    explicit TFrame_addText(QWidget* Parent);

    QLabel* Label1 = nullptr;
    QComboBox* ComboPos = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* EditName = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* EditText = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* EditIndex = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* EditExisting = nullptr;

    void ComboPosChange();
    void Reset();
    TAddTextFields Fields() const;
};

} // namespace pellix

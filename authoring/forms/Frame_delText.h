/*
 * Declares the delText panel. RadioExact and RadioAll show only for the find type, and together
 * they decide AllLines.
 */
#pragma once
// The add-command dialog's sub-panel for delText.
#include <QFrame>

#include "authoring/core/CommandLine.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace pellix {

class TFrame_delText : public QFrame {
    Q_OBJECT
public:
    explicit TFrame_delText(QWidget* Parent);

    QLabel* Label1 = nullptr;
    QComboBox* ComboType = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* EditFilename = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* EditIndex = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* EditLine = nullptr;
    QRadioButton* RadioExact = nullptr;
    QRadioButton* RadioAll = nullptr;

    void ComboTypeChange();
    void Reset();
    TDelTextFields Fields() const;
};

} // namespace pellix

/*
 * Declares the delFile panel: one combo and two text fields. Filename1 names the image or
 * directory, and Filename2 names the file to delete.
 */
#pragma once
// The add-command dialog's sub-panel for delFile.
#include <QFrame>

#include "authoring/core/CommandLine.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace pellix {

class TFrame_delFile : public QFrame {
    Q_OBJECT
public:
    explicit TFrame_delFile(QWidget* Parent);

    QLabel* Label1 = nullptr;
    QComboBox* ComboFrom = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* EditFilename1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* EditFilename2 = nullptr;

    void ComboFromChange();
    void Reset();
    TDelFileFields Fields() const;
};

} // namespace pellix

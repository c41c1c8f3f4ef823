/*
 * A QFrame subclass exposing a label and a one-line edit as public pointer members, both
 * initialized to null, plus Reset and Fields, which returns TDirFields.
 */
#pragma once
// The add-command dialog's sub-panel for deleteDir.
#include <QFrame>

#include "authoring/core/CommandLine.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace pellix {

class TFrame_deleteDir : public QFrame {
    Q_OBJECT
public:
    explicit TFrame_deleteDir(QWidget* Parent);

    QLabel* Label1 = nullptr;
    QLineEdit* EditName = nullptr;

    void Reset();
    TDirFields Fields() const;
};

} // namespace pellix

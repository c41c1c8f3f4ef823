/*
 * Builds the fixed-size about dialog by hand with absolute positions: a white bold title strip, a
 * credit, thanks, and an OK button that accepts. FormCreate centres the button once the dialog's
 * width is fixed.
 */
#include "authoring/forms/FormAbout.h"

#include <QLabel>
#include <QPushButton>

namespace pellix {

TFormAbout::TFormAbout(QWidget* Owner) : TDialog(Owner) {
    setWindowTitle(tr("About"));
    setFixedSize(271, 240);
    // Takes the owner's font so the dialog matches the main window; with no owner, Qt's default
    // stays.
    if (Owner) setFont(Owner->font());

    Panel1 = new QLabel(QStringLiteral("Pellix v0.1"), this);
    Panel1->setGeometry(0, 0, 271, 25);
    Panel1->setAlignment(Qt::AlignCenter);
    // Without auto-fill the label paints no background, and the white Window colour set below
    // would not show.
    Panel1->setAutoFillBackground(true);
    QPalette White = Panel1->palette();
    White.setColor(QPalette::Window, Qt::white);
    White.setColor(QPalette::WindowText, Qt::black);
    Panel1->setPalette(White);
    QFont Bold = Panel1->font();
    Bold.setBold(true);
    Panel1->setFont(Bold);

    Label1 = new QLabel(tr("Written by the Pellix authors."), this);
    Label1->setGeometry(8, 40, 255, 16);
    Label2 = new QLabel(tr("Thanks to:"), this);
    Label2->setGeometry(8, 72, 255, 16);
    Label3 = new QLabel(tr("- everyone who tested the early builds\n"
                                       "- the mod authors who asked for it\n"
                                       "- the Qt project"),
                        this);
    Label3->setGeometry(16, 90, 247, 100);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ButtonOK = new QPushButton(tr("&OK"), this);
    ButtonOK->resize(75, 25);
    ButtonOK->move(0, 205);
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormAbout::ButtonOKClick);
    FormCreate();
}

// Centres horizontally and keeps the y position; with the width of 271 and the button's 75, x =
// 135 − 37 = 98.
void TFormAbout::FormCreate() { ButtonOK->move(width() / 2 - ButtonOK->width() / 2, ButtonOK->y()); }

void TFormAbout::ButtonOKClick() { accept(); }

} // namespace pellix

#pragma once
// Files dropped on a widget, as a file manager drops them.
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace pellix::test {

// A drop of these local files, as a file manager sends it.
inline void DropFiles(QWidget* Target, const QStringList& Paths) {
    QMimeData Data;
    QList<QUrl> Urls;
    for (const QString& P : Paths)
        Urls << QUrl::fromLocalFile(P);
    Data.setUrls(Urls);
    const QPointF At(Target->width() / 2.0, Target->height() / 2.0);
    QDragEnterEvent Enter(At.toPoint(), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Target, &Enter);
    QVERIFY(Enter.isAccepted());
    QDropEvent Drop(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Target, &Drop);
}

} // namespace pellix::test

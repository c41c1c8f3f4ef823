#pragma once
// Files for the GUI tests: plain bytes, and project files made of or read back as project text.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include "authoring/core/ProjectFile.h"
#include "common/Package.h"

namespace pellix::test {

inline QByteArray ReadAll(const QString& Path) {
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

inline void WriteAll(const QString& Path, const QByteArray& Data) {
    QFile F(Path);
    QVERIFY(F.open(QIODevice::WriteOnly));
    QCOMPARE(F.write(Data), Data.size());
}

// A project file made of this project text, byte for byte.
inline void WriteProjectText(const QString& Path, const QByteArray& Text) {
    const auto Encoded = EncodeProjectStream(
        std::string_view(Text.constData(), static_cast<std::size_t>(Text.size())), PackageKey);
    WriteAll(Path, QByteArray(reinterpret_cast<const char*>(Encoded->data()),
                              static_cast<qsizetype>(Encoded->size())));
}

// The project text a project file holds; empty when it holds none.
inline QByteArray ProjectTextOf(const QString& Path) {
    const QByteArray Raw = ReadAll(Path);
    auto Text =
        DecodeProjectFileText(ByteView(reinterpret_cast<const std::uint8_t*>(Raw.constData()),
                                       static_cast<std::size_t>(Raw.size())));
    return Text ? QByteArray::fromStdString(*Text) : QByteArray();
}

} // namespace pellix::test

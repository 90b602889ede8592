#pragma once
// A project file as the program writes it, with one block of its body
// taken out or put in place by hand: a file another system, or damage,
// could bring.

#include <QByteArray>
#include <QtGlobal>

#include <optional>

class QProjectDoc;

namespace testsupport {

// The project's file (compressed), its block `tag` left out, or its
// payload replaced by `payload` (put last when the body had none).
QByteArray projectFileWithBlock(const QProjectDoc &doc, quint32 tag, const std::optional<QByteArray> &payload);

} // namespace testsupport

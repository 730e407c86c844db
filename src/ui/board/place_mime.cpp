/*
 * Packs a place's kind and index as two qint32 into the drag's MIME data and reads them back,
 * accepting only readable data whose index fits its kind.
 */
#include "board/place_mime.h"

#include <QDataStream>
#include <QIODevice>

namespace kw::ui {

QMimeData* platz_mime(Ort quelle) {
  QByteArray daten;
  QDataStream aus(&daten, QIODevice::WriteOnly);
  aus << static_cast<qint32>(quelle.art) << static_cast<qint32>(quelle.index);
  auto* mime = new QMimeData;
  mime->setData(QString::fromLatin1(kPlatzMime), daten);
  return mime;
}

std::optional<Ort> platz_aus_mime(const QMimeData* mime) {
  if (mime == nullptr || !mime->hasFormat(QString::fromLatin1(kPlatzMime))) return std::nullopt;
  QDataStream ein(mime->data(QString::fromLatin1(kPlatzMime)));
  qint32 art = -1;
  qint32 index = -1;
  ein >> art >> index;
  // A short stream fails the status check; an unknown kind falls through the switch to nullopt.
  // Board and bag indices start at 1, rack indices at 0.
  if (ein.status() != QDataStream::Ok) return std::nullopt;
  switch (static_cast<Ort::Art>(art)) {
    case Ort::Art::brett:
      if (index >= 1 && index <= kFelder) return Ort::brett(index);
      break;
    case Ort::Art::bank:
      if (index >= 0 && index <= 7) return Ort::bank(index);
      break;
    case Ort::Art::sack:
      if (index >= 1 && index <= kSteine) return Ort::sack(index);
      break;
  }
  return std::nullopt;
}

}  // namespace kw::ui

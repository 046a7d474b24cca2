#include "platform/fichiers.h"

#include <QDir>
#include <QFileInfo>

#include "platform/interne.h"

std::string TrouverFichier(const std::string& dossier, const std::string& nom) {
  QString relatif = VersUnicode(nom);
  relatif.replace(QChar('\\'), QChar('/'));
  if (relatif.isEmpty() || relatif.startsWith('/')) return {};
  const QStringList elements = relatif.split('/', Qt::SkipEmptyParts);
  QDir courant(dossier.empty() ? QStringLiteral(".") : CheminFichier(dossier));
  QString chemin;
  for (int i = 0; i < elements.size(); ++i) {
    const QString& e = elements[i];
    if (e == ".." || e == ".") return {};
    const bool dernier = i == elements.size() - 1;
    QString trouve;
    const auto filtre = dernier ? QDir::Files : QDir::Dirs;
    if (QFileInfo(courant.filePath(e)).exists()) {
      trouve = e;
    } else {
      for (const QString& n : courant.entryList(filtre | QDir::NoDotAndDotDot | QDir::Hidden))
        if (n.compare(e, Qt::CaseInsensitive) == 0) {
          trouve = n;
          break;
        }
    }
    if (trouve.isEmpty()) return {};
    chemin = courant.filePath(trouve);
    if (!dernier) courant = QDir(chemin);
  }
  QFileInfo info(chemin);
  if (!info.isFile()) return {};
  auto r = DepuisUnicode(info.absoluteFilePath());
  return r ? *r : std::string();
}

// Fichiers du dossier du programme : tout ce que le programme lit ou lance y
// est cherché, sous le chemin natif entier que garde la couche graphique (un
// texte Windows-1252 ne sait pas écrire tous les dossiers, et 255 caractères
// n'y suffisent pas toujours).
#include "platform/fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/interne.h"
#include "platform/services.h"

std::filesystem::path CheminNatif(const QString& chemin) {
  return std::filesystem::path(QFile::encodeName(chemin).toStdString());
}

QString CheminQt(const std::filesystem::path& chemin) {
  return QFile::decodeName(QByteArray::fromStdString(chemin.native()));
}

namespace {

// Le fichier trouvé, liens résolus ; "" s'il manque ou si l'on sort du dossier.
QString Trouver(const QString& dossier, const std::string& nom) {
  if (dossier.isEmpty()) return {};
  QString relatif = VersUnicode(nom);
  relatif.replace(QChar('\\'), QChar('/'));
  if (relatif.isEmpty() || relatif.startsWith('/')) return {};
  const QStringList elements = relatif.split('/', Qt::SkipEmptyParts);
  QDir courant(dossier);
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
  if (chemin.isEmpty() || !info.isFile()) return {};
  // Un lien symbolique, du fichier ou d'un dossier du chemin, ne mène pas dehors.
  const QString racine = QFileInfo(dossier).canonicalFilePath();
  const QString vrai = info.canonicalFilePath();
  if (racine.isEmpty() || vrai.isEmpty()) return {};
  if (!vrai.startsWith(racine.endsWith('/') ? racine : racine + '/')) return {};
  return vrai;
}

QString DossierDuProgramme() { return CheminQt(Services().DossierProgramme()); }

}  // namespace

std::filesystem::path TrouverFichier(const std::filesystem::path& dossier, const std::string& nom) {
  const QString r = Trouver(CheminQt(dossier), nom);
  return r.isEmpty() ? std::filesystem::path() : CheminNatif(r);
}

bool FichierDuProgramme(const std::string& nom) { return !Trouver(DossierDuProgramme(), nom).isEmpty(); }

QString CheminFichier(const std::string& chemin) {
  if (!chemin.empty() && chemin[0] == '/') return VersUnicode(chemin);
  return Trouver(DossierDuProgramme(), chemin);
}

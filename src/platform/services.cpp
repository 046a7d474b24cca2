// Les vrais services du système, et les services factices des tests.
#include "platform/services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QLibrary>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>

#include "platform/interne.h"

namespace {

// Puts system services behind one interface: launching programs, sounds, questions, the pointer,
// the screen and file checks. Services() hands out the installed object if there is one, otherwise
// a single Qt-backed instance built on first use. Text crosses this boundary in Windows-1252 and
// is converted on the way in and out. The test versions record each request and answer with preset
// values, except the file check, which can fall back to the real disk.
std::string Vers1252(const QString& s) {
  auto r = DepuisUnicode(s);
  return r ? *r : std::string();
}

// Pour être montré seulement : un caractère sans octet devient "?".
std::string Vers1252Montre(const QString& s) {
  std::string r;
  for (char32_t u : s.toUcs4()) {
    const auto c = DepuisUnicode(QString::fromUcs4(&u, 1));
    // A fold giving several bytes also becomes "?", so each code point yields exactly one byte.
    r += c && c->size() == 1 ? *c : std::string("?");
  }
  return r;
}

class TservicesReels : public Tservices {
 public:
  bool LancerProgramme(const std::string& chemin, const std::vector<std::string>& arguments) override {
    const QString programme = CheminFichier(chemin);
    QFileInfo info(programme);
    // A relative name that was not found arrives as "" and fails here, as does a directory, even
    // one with its execute bit set.
    if (!info.isFile() || !info.isExecutable()) return false;
    QStringList args;
    for (const auto& a : arguments) args << VersUnicode(a);
    // Arguments go as separate strings without a shell, so spaces need no quoting; true means
    // started, not succeeded.
    return QProcess::startDetached(programme, args);
  }

  std::string TrouverCalculatrice() override {
    // Courte liste fixe de calculatrices de Linux, cherchées dans le PATH.
    for (const char* nom : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}) {
      const QString chemin = QStandardPaths::findExecutable(QString::fromLatin1(nom));
      if (!chemin.isEmpty()) return Vers1252(chemin);
    }
    return {};
  }

  void Bip() override { QApplication::beep(); }

  // Le lecteur vit dans un module à côté du programme, chargé au premier son ;
  // sans lui, rien ne se joue.
  bool JouerSon(const std::string& chemin) override {
    if (!lecteurCherche_) {
      // Set before the attempt, so a failed load is not retried at every sound.
      lecteurCherche_ = true;
      const QString dossier = QCoreApplication::applicationDirPath();
      if (!dossier.isEmpty()) {
        QLibrary module(dossier + QStringLiteral("/libposte5_son.so"));
        // Destroying the local QLibrary does not unload the module, so this pointer stays valid.
        jouer_ = reinterpret_cast<bool (*)(const QString&)>(module.resolve("Poste5JouerSon"));
      }
    }
    return jouer_ && jouer_(CheminFichier(chemin));
  }

  bool DemanderOuiNon(const std::string& titre, const std::string& question) override {
    // Les boutons disent « Oui » et « Non » : ceux de la bibliothèque sont en anglais.
    QMessageBox boite(QMessageBox::Question, VersUnicode(titre), VersUnicode(question),
                      QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    boite.button(QMessageBox::Yes)->setText(QStringLiteral("&Oui"));
    boite.button(QMessageBox::No)->setText(QStringLiteral("&Non"));
    return boite.exec() == QMessageBox::Yes;
  }

  Tpoint PositionPointeur() override {
    QPoint p = QCursor::pos();
    return {p.x(), p.y()};
  }

  void DeplacerPointeur(Tpoint p) override {
    const QString plateforme = QGuiApplication::platformName();
    // Wayland does not let a program place the pointer freely, so the request is dropped.
    if (plateforme == "offscreen" || plateforme == "minimal" || plateforme.startsWith("wayland")) return;
    QCursor::setPos(p.x, p.y);
  }

  Trect RectangleEcran() override {
    QScreen* e = QGuiApplication::primaryScreen();
    if (!e) return {0, 0, 800, 600};
    QRect r = e->geometry();
    // QRect::right() is left + width - 1: a 1920-wide screen at 0 gives 1919, hence + 1 for an
    // exclusive edge.
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
  }

  std::string CheminProgramme() override {
    // May contain "?", so it suits display; DossierProgramme keeps the native path for file
    // access.
    return Vers1252Montre(QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath());
  }

  std::filesystem::path DossierProgramme() override {
    const QString dossier = QCoreApplication::applicationDirPath();
    if (dossier.isEmpty()) return {};
    return CheminNatif(dossier);
  }

  bool FichierExiste(const std::string& chemin) override {
    QFileInfo info(CheminFichier(chemin));
    return info.isFile() && info.isReadable();
  }

 private:
  bool lecteurCherche_ = false;
  bool (*jouer_)(const QString&) = nullptr;
};

TservicesReels& Reels() {
  static TservicesReels r;
  return r;
}

Tservices* installes = nullptr;

}  // namespace

Tservices& Services() { return installes ? *installes : Reels(); }

// Ownership stays with the caller, who must keep the object alive while installed; null brings
// back the real services.
void InstallerServices(Tservices* s) { installes = s; }

bool TservicesFactices::LancerProgramme(const std::string& chemin, const std::vector<std::string>& arguments) {
  lancements.push_back({chemin, arguments});
  return resultatLancement;
}

bool TservicesFactices::JouerSon(const std::string& chemin) {
  sonsJoues.push_back(chemin);
  return true;
}

bool TservicesFactices::DemanderOuiNon(const std::string&, const std::string& question) {
  questions.push_back(question);
  return reponseOuiNon;
}

void TservicesFactices::DeplacerPointeur(Tpoint p) {
  deplacementsPointeur.push_back(p);
  pointeur = p;
}

bool TservicesFactices::FichierExiste(const std::string& chemin) {
  // An empty list means "ask the disk", not "no file exists"; once filled, names must match
  // exactly.
  if (fichiersExistants.empty()) return Reels().FichierExiste(chemin);
  return std::find(fichiersExistants.begin(), fichiersExistants.end(), chemin) != fichiersExistants.end();
}

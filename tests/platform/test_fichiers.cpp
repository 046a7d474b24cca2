// Les fichiers que le programme lit ou lance : cherchés sous le dossier natif
// du programme, quel que soit le nom de ce dossier.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/interne.h"
#include "platform/fichiers.h"
#include "platform/services.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Un dossier temporaire, effacé à la fin.
struct DossierTemporaire {
  fs::path racine;
  explicit DossierTemporaire(const std::string& nom)
      : racine(fs::temp_directory_path() / (nom + "_" + std::to_string(getpid()))) {
    fs::remove_all(racine);
    fs::create_directories(racine);
  }
  ~DossierTemporaire() { fs::remove_all(racine); }
  static void Ecrire(const fs::path& chemin, const std::string& contenu = "x") {
    fs::create_directories(chemin.parent_path());
    std::ofstream(chemin, std::ios::binary) << contenu;
  }
};

// "\xC5\x82" : l barré, que Windows-1252 n'a pas ; trois fois 100 caractères :
// plus que les 255 d'un texte court.
const fs::path dossierBarre = "insta\xC5\x82";
const fs::path dossierLong = fs::path(std::string(100, 'a')) / std::string(100, 'b') / std::string(100, 'c');

TEST(Fichiers, TrouverSousLeDossierSansEnSortir) {
  DossierTemporaire d("fichiers");
  const fs::path p = d.racine / "programme";
  d.Ecrire(p / "Images" / "Page.JPG");
  d.Ecrire(p / "erreur.wav");
  d.Ecrire(p / "\xC3\xA9nonc\xC3\xA9.txt");  // "énoncé.txt" en UTF-8
  d.Ecrire(d.racine / "dehors.txt");
  fs::create_symlink(p / "Images" / "Page.JPG", p / "alias.jpg");
  fs::create_symlink(d.racine / "dehors.txt", p / "fuite.txt");
  fs::create_directory_symlink(d.racine, p / "haut");
  const std::string absolu = (d.racine / "dehors.txt").string();
  struct {
    std::string nom;
    fs::path trouve;  // vide : rien
  } cas[] = {
      {"erreur.wav", "erreur.wav"},
      {"ERREUR.WAV", "erreur.wav"},
      {"images\\page.jpg", "Images/Page.JPG"},
      {"Images//Page.JPG", "Images/Page.JPG"},
      {"\xC9NONC\xC9.TXT", "\xC3\xA9nonc\xC3\xA9.txt"},  // nom en Windows-1252
      {"alias.jpg", "Images/Page.JPG"},                  // un lien qui reste dedans
      {"haut\\programme\\erreur.wav", "erreur.wav"},     // sorti puis revenu
      {"fuite.txt", ""},
      {"haut\\dehors.txt", ""},
      {"..\\dehors.txt", ""},
      {"Images\\..\\erreur.wav", ""},
      {".\\erreur.wav", ""},
      {"\\erreur.wav", ""},
      {absolu, ""},
      {"Images", ""},
      {"absent.wav", ""},
      {"", ""},
  };
  for (const auto& c : cas) {
    const fs::path attendu = c.trouve.empty() ? fs::path() : fs::canonical(p / c.trouve);
    EXPECT_EQ(TrouverFichier(p, c.nom), attendu) << c.nom;
  }
  EXPECT_EQ(TrouverFichier("", "erreur.wav"), fs::path());
}

// Le dossier du programme des services, jamais un texte Windows-1252 : un nom
// relatif y est cherché, un chemin absolu est pris tel quel.
TEST(Fichiers, NomRelatifLuSousLeDossierNatifDuProgramme) {
  DossierTemporaire d("fichiers_programme");
  for (const fs::path& nom : {dossierBarre, dossierLong}) {
    SCOPED_TRACE(nom.string());
    TservicesFactices services;
    TservicesInstalles installes(services);
    services.dossierProgramme = d.racine / nom;
    d.Ecrire(services.dossierProgramme / "erreur.wav");
    EXPECT_EQ(CheminNatif(CheminFichier("erreur.wav")), fs::canonical(services.dossierProgramme / "erreur.wav"));
    EXPECT_TRUE(FichierDuProgramme("Erreur.wav"));
    EXPECT_TRUE(Services().FichierExiste("erreur.wav"));
    EXPECT_FALSE(FichierDuProgramme("absent.wav"));
    EXPECT_TRUE(CheminFichier("absent.wav").isEmpty());
    EXPECT_EQ(CheminFichier("/usr/bin/absent"), QString("/usr/bin/absent"));
    EXPECT_FALSE(FichierDuProgramme("/usr/bin/absent"));
    // Sans dossier du programme, rien ne se lit (pas même le dossier courant).
    services.dossierProgramme.clear();
    EXPECT_FALSE(FichierDuProgramme("erreur.wav"));
  }
}

TEST(Fichiers, LeDossierDuProgrammeEstCeluiDeLExecutable) {
  EXPECT_EQ(fs::canonical(Services().DossierProgramme()), fs::read_symlink("/proc/self/exe").parent_path());
  EXPECT_EQ(Services().CheminProgramme(), fs::read_symlink("/proc/self/exe").string());
}

// ---- Le programme installé dans un dossier au nom difficile

// Lance le programme (son dossier courant : 'courant') et rend le dossier
// surveillé où il a ouvert en premier un "erreur.wav" (vide si, dans le délai,
// il n'en ouvre aucun ou s'arrête). Le programme est ensuite arrêté.
fs::path PremierSonOuvert(const fs::path& programme, const fs::path& courant, const std::vector<fs::path>& surveilles) {
  const int veille = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (veille < 0) return "inotify indisponible";
  std::map<int, fs::path> dossiers;
  for (const fs::path& s : surveilles) dossiers[inotify_add_watch(veille, s.c_str(), IN_OPEN)] = s;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, courant.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string nom = programme.string();
  char* arguments[] = {nom.data(), nullptr};
  pid_t pid = 0;
  const int lance = posix_spawn(&pid, nom.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  fs::path trouve;
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (lance == 0 && trouve.empty() && std::chrono::steady_clock::now() < fin) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = 0;
      break;
    }
    pollfd attente{veille, POLLIN, 0};
    if (poll(&attente, 1, 100) <= 0) continue;
    alignas(inotify_event) char tampon[4096];
    const ssize_t n = read(veille, tampon, sizeof tampon);
    for (ssize_t i = 0; i < n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(tampon + i);
      if (!(e->mask & IN_ISDIR) && e->len > 0 && std::string(e->name) == "erreur.wav" && trouve.empty())
        trouve = dossiers[e->wd];
      i += ssize_t(sizeof(inotify_event) + e->len);
    }
  }
  if (lance == 0 && pid > 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  close(veille);
  return trouve;
}

TEST(Installation, LeSonDErreurSeLitDansLeDossierDuProgrammeQuelQuIlSoit) {
  const fs::path construit = POSTE5_PROGRAMME;
  const fs::path son = construit.parent_path() / "erreur.wav";
  ASSERT_TRUE(fs::is_regular_file(construit));
  ASSERT_TRUE(fs::is_regular_file(son));
  DossierTemporaire d("installation");
  int i = 0;
  for (const fs::path& nom : {dossierBarre, dossierLong}) {
    SCOPED_TRACE(nom.string());
    const fs::path racine = d.racine / std::to_string(++i);
    const fs::path dossier = racine / nom;
    fs::create_directories(dossier);
    fs::copy_file(construit, dossier / "poste5");
    fs::copy_file(son, dossier / "erreur.wav");
    // Des leurres là où l'on chercherait à tort : le dossier courant, et chaque
    // dossier au-dessus de celui du programme.
    const fs::path courant = racine / "courant";
    std::vector<fs::path> surveilles{dossier, courant};
    for (fs::path p = dossier.parent_path(); p != racine.parent_path(); p = p.parent_path()) surveilles.push_back(p);
    for (const fs::path& s : surveilles) {
      if (s == dossier) continue;
      fs::create_directories(s);
      fs::copy_file(son, s / "erreur.wav");
    }
    EXPECT_EQ(PremierSonOuvert(dossier / "poste5", courant, surveilles), dossier);
  }
}

// ---- Le lecteur de sons, module à côté du programme

bool BibliothequeChargee(const std::string& nom) {
  std::ifstream cartes("/proc/self/maps");
  for (std::string ligne; std::getline(cartes, ligne);)
    if (ligne.find(nom) != std::string::npos) return true;
  return false;
}

TEST(Sons, LeLecteurDeSonsNeSeChargeQuAuPremierSon) {
  // Aucun autre essai de ce programme ne joue par les vrais services.
  EXPECT_FALSE(BibliothequeChargee("libQt6Multimedia"));
  EXPECT_TRUE(Services().JouerSon("erreur.wav"));
  EXPECT_TRUE(BibliothequeChargee("libposte5_son.so"));
  EXPECT_TRUE(BibliothequeChargee("libQt6Multimedia"));
  EXPECT_TRUE(Services().JouerSon("juste.wav"));  // le même module resservi
}

}  // namespace

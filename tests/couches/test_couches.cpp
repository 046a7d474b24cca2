// La règle des couches, vérifiée sur les sources : une couche n'inclut
// qu'elle-même et les couches d'en dessous, toujours par leur préfixe, seule
// la plateforme (et ses essais) inclut Qt, et un chapitre (un dossier de
// chapters/) n'est vu que de lui-même, de ses essais et des routines communes
// des chapitres, qui inscrivent son module.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// De bas en haut ; chacune est un dossier de src/ et de tests/.
const std::vector<std::string> couches = {"platform", "page_engine", "exercise_engine", "chapters", "main_window"};
const int auDessus = int(couches.size());  // le programme et les mesures voient tout

int Rang(const std::string& couche) {
  const auto it = std::find(couches.begin(), couches.end(), couche);
  return it == couches.end() ? -1 : int(it - couches.begin());
}
const int rangFiche = Rang("main_window");

// Ce que la règle sait d'un fichier : son rang, et le chapitre dont il est
// (son dossier sous chapters/, « ch07 » ; vide hors d'un chapitre).
struct Tplace {
  int rang = auDessus;
  std::string chapitre;
  bool racineChapitres = false;  // les routines communes de src/chapters/
  bool qtPermis = false;
  bool essai = false;
};

Tplace Place(const fs::path& relatif) {
  std::vector<std::string> parties;
  for (const fs::path& p : relatif) parties.push_back(p.string());
  const std::string haut = parties[0];
  const std::string sous = parties.size() > 2 ? parties[1] : "";
  Tplace place;
  place.essai = haut == "tests";
  place.qtPermis = sous == "platform";
  if (sous == "chapters") {
    if (parties.size() > 3)
      place.chapitre = parties[2];
    else
      place.racineChapitres = haut == "src";
  }
  place.rang = Rang(sous);
  if (place.essai) {
    // Les aides communes des essais sont de la plateforme ; les bancs, et les
    // essais des chapitres, mènent la vraie fiche : ils sont de son rang.
    if (sous == "commun") place.rang = 0;
    if (sous == "banc" || sous == "chapters") place.rang = rangFiche;
  }
  // Le reste de src/ (le programme) et bench/ sont au-dessus de tout.
  if (place.rang < 0) place.rang = auDessus;
  return place;
}

// Une inclusion par un préfixe de couche.
bool FautePrefixe(const Tplace& place, const std::string& nom) {
  if (Rang(nom.substr(0, nom.find('/'))) > place.rang) return true;
  // Le dossier d'un chapitre : « chapters/ch07/… ».
  if (nom.rfind("chapters/", 0) != 0) return false;
  const std::string reste = nom.substr(std::string("chapters/").size());
  const std::size_t barre = reste.find('/');
  if (barre == std::string::npos) return false;  // une routine commune des chapitres
  const std::string chapitre = reste.substr(0, barre);
  if (!place.chapitre.empty()) return chapitre != place.chapitre;  // jamais un autre chapitre
  // Les routines communes n'y prennent que le module, pour l'inscrire.
  if (place.racineChapitres) return reste.substr(barre + 1) != "exo5" + chapitre + ".h";
  // La fiche, ses essais et les bancs n'atteignent un chapitre que par les
  // routines communes.
  return place.rang < auDessus;
}

// Une inclusion sans préfixe : seulement une aide des essais, à côté d'eux,
// dans leurs aides communes, ou un banc pour les essais du rang de la fiche.
bool FauteNomNu(const fs::path& racine, const fs::path& chemin, const Tplace& place, const std::string& nom) {
  if (!place.essai) return true;
  if (fs::exists(chemin.parent_path() / nom) || fs::exists(racine / "tests/commun" / nom)) return false;
  return !(fs::exists(racine / "tests/banc" / nom) && place.rang >= rangFiche);
}

struct Tfaute {
  std::string fichier;
  int ligne;
  std::string inclusion;
  friend bool operator==(const Tfaute&, const Tfaute&) = default;
};

// Les inclusions fautives des sources de src/, tests/ et bench/ sous la racine.
std::vector<Tfaute> Fautes(const fs::path& racine) {
  static const std::regex inclusion(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Tfaute> fautes;
  for (const char* dossier : {"src", "tests", "bench"}) {
    if (!fs::exists(racine / dossier)) continue;
    for (const auto& entree : fs::recursive_directory_iterator(racine / dossier)) {
      const fs::path& chemin = entree.path();
      if (chemin.extension() != ".h" && chemin.extension() != ".cpp") continue;
      const fs::path relatif = fs::relative(chemin, racine);
      const Tplace place = Place(relatif);
      std::ifstream f(chemin);
      std::string texte;
      for (int n = 1; std::getline(f, texte); ++n) {
        std::smatch m;
        if (!std::regex_search(texte, m, inclusion)) continue;
        const std::string nom = m[2];
        const bool faute = m[1] == "<"                              ? !place.qtPermis && nom.rfind("Q", 0) == 0
                           : nom.find('/') == std::string::npos ? FauteNomNu(racine, chemin, place, nom)
                                                                : FautePrefixe(place, nom);
        if (faute) fautes.push_back({relatif.generic_string(), n, nom});
      }
    }
  }
  return fautes;
}

void Ecrire(const fs::path& chemin, const std::string& texte) {
  fs::create_directories(chemin.parent_path());
  std::ofstream(chemin) << texte;
}

TEST(Couches, LesFautesDUnArbreDEssai) {
  const fs::path racine = fs::temp_directory_path() / ("couches_" + std::to_string(::getpid()));
  fs::remove_all(racine);
  Ecrire(racine / "src/page_engine/zone.h", "#pragma once\n#include \"platform/types.h\"\n");
  Ecrire(racine / "src/page_engine/zone.cpp",
         "#include \"page_engine/zone.h\"\n#include <vector>\n#include \"main_window/fenetre.h\"\n"
         "  #  include <QWidget>\n#include \"zone.h\"\n");
  Ecrire(racine / "src/platform/canevas.cpp", "#include <QPainter>\n#include \"platform/interne.h\"\n");
  Ecrire(racine / "src/main_window/fenetre.cpp",
         "#include \"exercise_engine/donnees.h\"\n#include \"chapters/chapitres.h\"\n"
         "#include \"chapters/ch01/exo5ch01.h\"\n");
  // Un chapitre voit ses fichiers et les routines communes, qui ne prennent
  // de lui que son module.
  Ecrire(racine / "src/chapters/chapitres.cpp",
         "#include \"chapters/ch01/exo5ch01.h\"\n#include \"chapters/ch01/revision.h\"\n");
  Ecrire(racine / "src/chapters/ch01/exo5ch01.cpp",
         "#include \"chapters/ch01/exo5ch01.h\"\n#include \"chapters/chapitres.h\"\n"
         "#include \"exercise_engine/donnees.h\"\n#include \"chapters/ch02/exo5ch02.h\"\n"
         "#include \"main_window/fenetre.h\"\n");
  // Les bancs partagés et les essais des chapitres sont du rang de la fiche ;
  // le banc d'un chapitre est à côté de ses essais.
  Ecrire(racine / "tests/banc/exercice_de_test.h", "#include \"main_window/fenetre.h\"\n#include \"captures.h\"\n");
  Ecrire(racine / "tests/banc/balayage.h", "#include \"exercice_de_test.h\"\n");
  Ecrire(racine / "tests/banc/ch02_de_test.h",
         "#include \"exercice_de_test.h\"\n#include \"chapters/ch02/exo5ch02.h\"\n");
  Ecrire(racine / "tests/chapters/ch01/ch01_de_test.h",
         "#include \"exercice_de_test.h\"\n#include \"chapters/ch01/revision.h\"\n");
  Ecrire(racine / "tests/chapters/ch01/test_addition.cpp",
         "#include \"ch01_de_test.h\"\n#include \"captures.h\"\n#include \"chapters/ch01/exo5ch01.h\"\n"
         "#include \"main_window/fenetre.h\"\n#include \"chapters/ch02/exo5ch02.h\"\n#include \"ch03_de_test.h\"\n");
  Ecrire(racine / "tests/chapters/ch03/ch03_de_test.h", "#include \"exercice_de_test.h\"\n");
  Ecrire(racine / "tests/chapters/ch03/balayage.cpp", "#include \"balayage.h\"\n#include \"ch03_de_test.h\"\n");
  Ecrire(racine / "tests/main_window/test_singe.cpp",
         "#include \"balayage.h\"\n#include \"ch03_de_test.h\"\n#include \"chapters/ch03/exo5ch03.h\"\n");
  Ecrire(racine / "tests/page_engine/aide.h", "#include \"page_engine/zone.h\"\n");
  Ecrire(racine / "tests/page_engine/test_zone.cpp",
         "#include \"aide.h\"\n#include \"absente.h\"\n#include \"exercise_engine/donnees.h\"\n"
         "#include \"captures.h\"\n#include \"exercice_de_test.h\"\n");
  Ecrire(racine / "tests/platform/test_canevas.cpp", "#include <QImage>\n");
  Ecrire(racine / "tests/commun/captures.h", "#include \"platform/image.h\"\n");
  Ecrire(racine / "tests/commun/main.cpp", "#include \"platform/application.h\"\n#include \"page_engine/zone.h\"\n");
  Ecrire(racine / "bench/peinture.cpp",
         "#include \"main_window/fenetre.h\"\n#include <QImage>\n#include \"chapters/ch01/exo5ch01.h\"\n");
  const std::vector<Tfaute> attendues = {
      {"bench/peinture.cpp", 2, "QImage"},
      {"src/chapters/ch01/exo5ch01.cpp", 4, "chapters/ch02/exo5ch02.h"},
      {"src/chapters/ch01/exo5ch01.cpp", 5, "main_window/fenetre.h"},
      {"src/chapters/chapitres.cpp", 2, "chapters/ch01/revision.h"},
      {"src/main_window/fenetre.cpp", 3, "chapters/ch01/exo5ch01.h"},
      {"src/page_engine/zone.cpp", 3, "main_window/fenetre.h"},
      {"src/page_engine/zone.cpp", 4, "QWidget"},
      {"src/page_engine/zone.cpp", 5, "zone.h"},
      {"tests/banc/ch02_de_test.h", 2, "chapters/ch02/exo5ch02.h"},
      {"tests/chapters/ch01/test_addition.cpp", 5, "chapters/ch02/exo5ch02.h"},
      {"tests/chapters/ch01/test_addition.cpp", 6, "ch03_de_test.h"},
      {"tests/commun/main.cpp", 2, "page_engine/zone.h"},
      {"tests/main_window/test_singe.cpp", 2, "ch03_de_test.h"},
      {"tests/main_window/test_singe.cpp", 3, "chapters/ch03/exo5ch03.h"},
      {"tests/page_engine/test_zone.cpp", 2, "absente.h"},
      {"tests/page_engine/test_zone.cpp", 3, "exercise_engine/donnees.h"},
      {"tests/page_engine/test_zone.cpp", 5, "exercice_de_test.h"},
  };
  std::vector<Tfaute> fautes = Fautes(racine);
  std::sort(fautes.begin(), fautes.end(), [](const Tfaute& a, const Tfaute& b) {
    return std::tie(a.fichier, a.ligne) < std::tie(b.fichier, b.ligne);
  });
  EXPECT_EQ(fautes, attendues);
  fs::remove_all(racine);
}

TEST(Couches, ChaqueCoucheNInclutQueSesCouchesDuDessous) {
  const std::vector<Tfaute> fautes = Fautes(POSTE5_RACINE);
  for (const Tfaute& f : fautes) ADD_FAILURE() << f.fichier << ":" << f.ligne << " inclut " << f.inclusion;
  EXPECT_TRUE(fs::exists(fs::path(POSTE5_RACINE) / "src/page_engine/zone.h"));  // l'arbre a bien été lu
}

}  // namespace

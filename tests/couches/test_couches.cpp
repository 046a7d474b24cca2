// La règle des couches, vérifiée sur les sources : une couche n'inclut
// qu'elle-même et les couches d'en dessous, toujours par leur préfixe, et seule
// la plateforme (et ses essais) inclut Qt.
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
      auto partie = relatif.begin();
      const std::string haut = (partie++)->string();
      const std::string sous = partie != relatif.end() ? partie->string() : "";
      // Les aides communes des essais sont de la plateforme ; le reste de src/
      // (le programme) et bench/ sont au-dessus de tout.
      int rang = Rang(sous);
      if (haut == "tests" && sous == "commun") rang = 0;
      if (rang < 0) rang = auDessus;
      const bool qtPermis = sous == "platform";
      std::ifstream f(chemin);
      std::string texte;
      for (int n = 1; std::getline(f, texte); ++n) {
        std::smatch m;
        if (!std::regex_search(texte, m, inclusion)) continue;
        const std::string nom = m[2];
        const bool faute = m[1] == "<" ? !qtPermis && nom.rfind("Q", 0) == 0
                           : nom.find('/') == std::string::npos
                               // Sans préfixe : seulement une aide des essais, à côté
                               // d'eux ou dans leurs aides communes.
                               ? haut != "tests" || !(fs::exists(chemin.parent_path() / nom) ||
                                                      fs::exists(racine / "tests/commun" / nom))
                               : Rang(nom.substr(0, nom.find('/'))) > rang;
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
  Ecrire(racine / "src/main_window/fenetre.cpp", "#include \"exercise_engine/donnees.h\"\n");
  Ecrire(racine / "tests/page_engine/aide.h", "#include \"page_engine/zone.h\"\n");
  Ecrire(racine / "tests/page_engine/test_zone.cpp",
         "#include \"aide.h\"\n#include \"absente.h\"\n#include \"exercise_engine/donnees.h\"\n"
         "#include \"captures.h\"\n");
  Ecrire(racine / "tests/platform/test_canevas.cpp", "#include <QImage>\n");
  Ecrire(racine / "tests/commun/captures.h", "#include \"platform/image.h\"\n");
  Ecrire(racine / "tests/commun/main.cpp", "#include \"platform/application.h\"\n#include \"page_engine/zone.h\"\n");
  Ecrire(racine / "bench/peinture.cpp", "#include \"main_window/fenetre.h\"\n#include <QImage>\n");
  const std::vector<Tfaute> attendues = {
      {"bench/peinture.cpp", 2, "QImage"},
      {"src/page_engine/zone.cpp", 3, "main_window/fenetre.h"},
      {"src/page_engine/zone.cpp", 4, "QWidget"},
      {"src/page_engine/zone.cpp", 5, "zone.h"},
      {"tests/commun/main.cpp", 2, "page_engine/zone.h"},
      {"tests/page_engine/test_zone.cpp", 2, "absente.h"},
      {"tests/page_engine/test_zone.cpp", 3, "exercise_engine/donnees.h"},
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

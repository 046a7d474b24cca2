// Texte balisé sur des entrées quelconques : octets au hasard de toutes les
// longueurs, morceaux de balises mêlés, et quelques textes hostiles. Rien ne
// doit planter, boucler ni laisser les drapeaux d'imbrication posés (les
// assainisseurs surveillent les lectures hors du texte).
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "page_engine/balisage.h"
#include "page_engine/formules.h"
#include "page_engine/textes.h"
#include "platform/canevas.h"
#include "platform/image.h"

namespace {

// Morceaux qui forment des balises, leurs arguments et leurs fins.
const std::vector<std::string> morceaux = {
    "$",  "$$", "$0", "$1", "$2", "$3", "$4", "$5", "$F", "$W", "$L", "$s", "$~", "$D", "$M", "$<", "$>", "$(",
    "$)", "$-", "$Z", "$z", "$d", "$e", "$f", "$g", "$P", "$H", "$x", "$:", "$*", "$=", ";",  "\\", "(",  ")",
    "-",  "*",  "~",  "9",  "2",  "a",  " ",  ">=", "<=", "<>", "\xB2", "\x9B", "Supégal", "app()", "napp()",
    "perp()", "PTroncarr", "Ptroncarr;", "C02_C1;", "1e300", "-7", "\\-2\\", "moinOrdi", "moinSous",
    // Les mots des formules.
    "ang(", "vec(", "rac(", "^(", "frac(", "fracS(", "ind(", "tab(", "syst(", "flec(", "racFrac(", "fracRacN(",
    "fracRacD(", "fracRacND(", "pi()", "environ()", "carre()", "triangle()", "étoile()", "7;", "1;", "2\\"};

std::string OctetsAuHasard(std::mt19937& g, std::size_t longueur) {
  std::uniform_int_distribution<int> octet(0, 255);
  std::string s;
  for (std::size_t i = 0; i < longueur; ++i) s += char(octet(g));
  return s;
}

std::string MorceauxAuHasard(std::mt19937& g, std::size_t longueur) {
  std::uniform_int_distribution<std::size_t> choix(0, morceaux.size() - 1);
  std::string s;
  while (s.size() < longueur) s += morceaux[choix(g)];
  return s.substr(0, longueur);
}

void VerifierLigne(Tcanevas& c, const std::string& texte, TlisteLiens* liste) {
  etatPlume.listeLiensCourante = liste;
  double x = 50;
  EcrireLigne(c, texte, x, 60, clNoir, 11, 12);
  etatPlume.listeLiensCourante = nullptr;
  EXPECT_TRUE(std::isfinite(x));
  EXPECT_FALSE(etatPlume.partieFraction);
  EXPECT_FALSE(etatPlume.partieImbriquee);
  if (liste) {
    EXPECT_LE(liste->nombre, nbMaxLiens);
    for (int i = 1; i <= liste->nombre; ++i) EXPECT_GT(liste->liens[i].page, 0);
  }
}

TEST(BalisageAleatoire, TextesQuelconquesDeToutesLongueurs) {
  std::mt19937 g(20240605);
  auto c = CreerCanevasImage(Timage::Creer(400, 120));
  TlisteLiens liste;
  for (std::size_t longueur = 0; longueur <= 300; ++longueur) {
    for (int essai = 0; essai < 3; ++essai) {
      const std::string textes[] = {OctetsAuHasard(g, longueur), MorceauxAuHasard(g, longueur)};
      for (const auto& t : textes) {
        ViderLiens(liste);
        VerifierLigne(*c, t, essai == 0 ? nullptr : &liste);
        EcrireTexteFixe(*c, t, clNoir, 10, 10);
        DessinerFormule(*c, t, 10, 40);
        TsystemeAdessiner s;
        s.source = t;
        LireSysteme(s);
        EXPECT_LE(s.nbLignes, nbMaxLignesSysteme);
      }
      if (HasFailure()) return;  // un seul texte fautif suffit à le montrer
    }
  }
}

TEST(BalisageAleatoire, TextesHostiles) {
  auto c = CreerCanevasImage(Timage::Creer(400, 120));
  auto repete = [](const std::string& m, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += m;
    return s;
  };
  const std::string textes[] = {
      repete("$0", 2000) + "x",            // exposants emboîtés sans fin
      repete("$4$0", 500),                 // racines à exposants
      repete("$>", 5000) + "grand",        // tailles démesurées
      repete("$<", 5000) + "petit",
      repete("$(", 300),
      repete("$D9", 5000) + "bas",         // décalages accumulés
      repete("$M9", 5000) + "haut",
      repete("-", 5000),
      repete("*", 3000),
      repete("$W$F", 200),
      "$s4\\1e300\\1e300\\-1e300\\nan\\inf\\a\\b\\c\\d$s",
      "$s1e12\\1\\0$s",
      "$s" + repete("(", 300) + "$s",
      "$L" + repete("P", 500) + ";" + repete("x", 500) + ";",
  };
  for (const auto& t : textes) {
    VerifierLigne(*c, t, nullptr);
    EcrireTexteFixe(*c, t, clNoir, 10, 10);
  }
  // Formules : tableaux emboîtés dont chaque cellule relit la même source,
  // systèmes dans des tableaux, largeurs démesurées, mots sans fin.
  const std::string formules[] = {
      repete("tab(7;7;1;1;", 20) + repete(")", 20),
      repete("tab(7;7;1;1;syst(4\\1\\0\\1\\2\\3\\", 8),
      "tab(7;7;1e300;1e300;x)" + repete("tab(7;7;-1e300;nan;y)", 5),
      repete("rac(frac(", 30) + repete("fracRacND(;", 20),
      repete("^(ind(", 60),
      repete("racFrac(", 40) + repete(";", 40),
      repete("flec(", 60) + repete("syst(9\\1e9\\", 10),
      repete("ffrac(rac(", 30),
      repete(")", 300) + repete("(", 300),
      repete("tab(7;7;1;1;", 3) + "syst(1\\1e6\\-1e6\\x)",  // accolades démesurées
  };
  for (const auto& f : formules) {
    TcanevasEnregistreur r;
    DessinerFormule(r, f, 10, 40);
    EXPECT_LT(r.appels.size(), 200000u) << f;
  }
  // Après ces textes, une formule ordinaire se dessine entièrement.
  TcanevasEnregistreur apres;
  DessinerFormule(apres, "tab(2;2;1;1;a;b;c;syst(1\\1\\0\\d))", 10, 40);
  EXPECT_EQ(apres.Appels("EcrireTexte").size(), 4u + 2u);

  // L'emboîtement est borné : un nombre limité de morceaux est dessiné.
  TcanevasEnregistreur r;
  double x = 0;
  EcrireLigne(r, repete("$0a", 2000), x, 60, clNoir, 11, 12);
  EXPECT_LT(r.Appels("EcrireTexte").size(), 100u);
  EXPECT_FALSE(etatPlume.partieImbriquee);
  // Les tailles restent raisonnables, et reviennent après leurs « $> ».
  TcanevasEnregistreur t;
  x = 0;
  EcrireLigne(t, repete("$>", 5000) + "a" + repete("$<", 5000) + "b", x, 60, clNoir, 11, 12);
  auto e = t.Appels("EcrireTexte");
  ASSERT_EQ(e.size(), 2u);
  EXPECT_LE(e[0].police.Taille(), 200);
  EXPECT_EQ(e[1].police.hauteur, 16);
}

// L'échange des signes moins se fait en un passage quand le texte n'a pas de
// « moin » : il dessine exactement ce que dessinent les quatre remplacements
// par des marques, appliqués d'abord au texte puis sautés.
TEST(BalisageAleatoire, EchangeDesMoinsEnUnPassage) {
  const std::vector<std::string> pieces = {"$-", "-", "$", "$$", "moin", "Ordi", "Sous", "moinOrdi", "moinSous",
                                           "mo", "in", "a", " ", "1", "8"};
  std::mt19937 g(5);
  std::uniform_int_distribution<std::size_t> choix(0, pieces.size() - 1), longueur(0, 12);
  for (int k = 0; k < 3000; ++k) {
    std::string texte;
    for (std::size_t n = longueur(g); n > 0; --n) texte += pieces[choix(g)];
    std::string echange = texte;
    for (auto [motif, remplacement] : {std::pair{"$-", "moinOrdi"}, {"-", "moinSous"}, {"moinOrdi", "-"},
                                        {"moinSous", "$-"}})
      Remplacer(echange, motif, remplacement);
    TcanevasEnregistreur a(200, 40), b(200, 40);
    double xa = 5, xb = 5;
    EcrireLigne(a, texte, xa, 10, clNoir, 11, 12);
    etatPlume.partieImbriquee = true;
    EcrireLigne(b, echange, xb, 10, clNoir, 11, 12);
    etatPlume.partieImbriquee = false;
    ASSERT_EQ(xa, xb) << texte;
    ASSERT_EQ(a.appels.size(), b.appels.size()) << texte;
    for (std::size_t i = 0; i < a.appels.size(); ++i) {
      ASSERT_EQ(a.appels[i].operation, b.appels[i].operation) << texte;
      ASSERT_EQ(a.appels[i].arguments, b.appels[i].arguments) << texte;
      ASSERT_EQ(a.appels[i].texte, b.appels[i].texte) << texte;
    }
  }
}

}  // namespace

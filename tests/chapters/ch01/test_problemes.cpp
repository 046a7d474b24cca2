// Chapitre 1, problèmes : des champs, le losange de la distributivité.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>
#include <string>

#include "captures.h"
#include "ch01_de_test.h"
#include "chapters/ch01/exo5ch01.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"

namespace {

class Chapitre1Problemes : public ExerciceChapitre1 {
 protected:
  Tzone* Figure() const { return c.zoneFigureEnonce; }
  int N(int i) const { return Figure()->valeurs[i]; }
  const Tobjet* Case(int i) const {
    const int k = IndiceObjet(Figure(), "M" + std::to_string(i));
    return k ? Objet(Figure(), k) : nullptr;
  }
};

// ---------------------------------------------------------------- 66

TEST_F(Chapitre1Problemes, DesChampsEnonceEtSolution) {
  Ouvrir(66);
  EXPECT_EQ(Titre(), std::string(18, ' ') + "Problème - Des champs");
  EXPECT_EQ(Cadre(), std::make_pair(43.0, 7.0));
  EXPECT_EQ(TexteEnonce(),
            "Réponse :\n"
            "Un agriculteur possède deux champs rectangulaires.\n"
            "Ces deux champs ont la même largeur.\n"
            "À eux deux, ces champs ont une aire de 20 000 m$02$1.\n"
            "L'un d'eux mesure 100 m de long et l'autre 150 m.\n"
            "Calculer la largeur en mètres de ces champs.\n");
  EXPECT_EQ(LigneEnonce(5), "L'un d'eux mesure 100 m de long et l'autre 150 m.");
  Taper(1, "80,5");
  Entree();
  EXPECT_EQ(Verdict(), resultatFaux);
  Modifier();
  Taper(1, "80");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
  EXPECT_EQ(LigneSolution(2),
            "En appelant x la largeur en mètres de ces champs, on peut écrire : 100 * x + 150 * x = 20 000");
  EXPECT_EQ(LigneSolution(4), "Ce qui donne : x = 20000/250 = 80");
  EXPECT_EQ(LigneSolution(5), "Les deux champs mesurent 80 m de large.");
}

// ---------------------------------------------------------------- 67

// Des tirages qui se répètent : chaque nombre est tiré de nouveau tant qu'il
// égale un nombre déjà tiré, dans l'ordre N1, N2, N3, N4, N6.
TEST_F(Chapitre1Problemes, LosangeLesTiragesRepetesSontRefaits) {
  // Hasard rend 0 à n - 1 : la valeur tirée est 2 + ce nombre.
  Ouvrir(67, {0,             // N1 = 2
              0, 1,          // N2 : 2 refait, 3
              1, 0, 2,       // N3 : 3 et 2 refaits, 4
              2, 0, 1, 3,    // N4 : 4, 2, 3 refaits, 5
              3, 2, 1, 0, 4});  // N6 : 5, 4, 3, 2 refaits, 6
  EXPECT_EQ(TiragesImposesRestants(), 0);
  EXPECT_EQ((std::vector<int>{N(1), N(2), N(3), N(4), N(6)}), (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(N(5), 14);
  EXPECT_EQ(N(7), 3 * (14 + 5));
  EXPECT_EQ(N(8), 4 * (14 + 6));
  EXPECT_EQ(N(9), (80 + 57) * 14);
  EXPECT_EQ(c.valeursAttendues[1], 2);
  EXPECT_EQ(c.valeursAttendues[2], 6);
  EXPECT_EQ(c.valeursAttendues[3], 1918);
}

// Sur tous les tirages admissibles : cinq nombres distincts, N5 d'au moins
// 14, M7 et M8 de 46 à 354, c de 1904 à 30402 (les bornes sont atteintes) ;
// chaque nombre centré par le décalage de son étiquette ; les cases 1, 6, 7
// et 9 cachées en rose, les autres en bleu.
TEST_F(Chapitre1Problemes, LosangeSurTousLesTiragesAdmissibles) {
  Ouvrir(67);
  int tirages = 0, min5 = 1 << 30, min78 = 1 << 30, max78 = 0, min9 = 1 << 30, max9 = 0;
  for (int n1 = 2; n1 <= 6; ++n1)
    for (int n2 = 2; n2 <= 6; ++n2)
      for (int n3 = 2; n3 <= 6; ++n3)
        for (int n4 = 2; n4 <= 9; ++n4)
          for (int n6 = 2; n6 <= 9; ++n6) {
            if (std::set<int>{n1, n2, n3, n4, n6}.size() != 5) continue;
            SCOPED_TRACE(std::to_string(n1) + " " + std::to_string(n2) + " " + std::to_string(n3) + " " +
                         std::to_string(n4) + " " + std::to_string(n6));
            ++tirages;
            ImposerTirages({n1 - 2, n2 - 2, n3 - 2, n4 - 2, n6 - 2});
            ViderZone(c.zoneTexteEnonce);
            EnonceExoCh01();
            ASSERT_EQ(TiragesImposesRestants(), 0);
            ASSERT_EQ(N(6), n6);
            min5 = std::min(min5, N(5));
            min78 = std::min({min78, N(7), N(8)});
            max78 = std::max({max78, N(7), N(8)});
            min9 = std::min(min9, N(9));
            max9 = std::max(max9, N(9));
            for (int i = 1; i <= 9; ++i) {
              const Tobjet* m = Case(i);
              ASSERT_NE(m, nullptr);
              const std::string etiquette = m->etiquette.str();
              EXPECT_EQ(etiquette, std::to_string(N(i)));
              EXPECT_EQ(m->dxEtiquette, -double(etiquette.size()) / 2);
              EXPECT_EQ(m->dyEtiquette, -0.5);
              const bool cachee = i == 1 || i == 6 || i == 7 || i == 9;
              EXPECT_EQ(m->visible, !cachee);
              EXPECT_EQ(m->couleur, cachee ? clFuchsia : clBleu);
            }
          }
  EXPECT_EQ(tirages, 1200);
  EXPECT_EQ(min5, 14);
  EXPECT_EQ(min78, 46);
  EXPECT_EQ(max78, 354);
  EXPECT_EQ(min9, 1904);
  EXPECT_EQ(max9, 30402);
}

// Trois champs entiers : la réponse juste rapporte 10 points ; une fraction
// n'est pas comprise. La solution montre les cases roses à la place de a, b
// et c ; la page est capturée.
TEST_F(Chapitre1Problemes, LosangeReponsesEntieresEtSolution) {
  Ouvrir(67, {2, 1, 0, 5, 4});  // 4, 3, 2, 7, 6
  EXPECT_EQ(c.nbReponses, 3);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(c.typesReponses[k], typeReponseEntier);
  EXPECT_TRUE(ImageVers(pageCalculatrice));
  EXPECT_TRUE(f->zoneFigureEnonce->Visible());
  for (const char* nom : {"a", "b", "c", "x", "y", "z", "x y + x z", "Règle :"}) {
    EXPECT_TRUE(Objet(Figure(), IndiceObjet(Figure(), nom))->visible) << nom;
  }
  for (const char* nom : {"A1", "D4", "G3"}) {
    EXPECT_FALSE(Objet(Figure(), IndiceObjet(Figure(), nom))->visible) << nom;
  }

  Taper(1, "8/2");
  Taper(2, "6");
  Taper(3, std::to_string(N(9)));
  Entree();
  EXPECT_EQ(Verdict(), resultatIncompris);
  EXPECT_TRUE(Contient(TexteSolution(), "doit être un nombre entier."));
  Modifier();
  Taper(1, "4");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 10);
  EXPECT_EQ(LigneSolution(2.5), "Voir la solution en rose sur la figure.");
  for (int i : {1, 6, 7, 9}) EXPECT_TRUE(Case(i)->visible) << i;
  for (const char* nom : {"a", "b", "c"}) EXPECT_FALSE(Objet(Figure(), IndiceObjet(Figure(), nom))->visible);
  EXPECT_TRUE(Objet(Figure(), IndiceObjet(Figure(), "x"))->visible);

  // Les nombres roses se voient sur la figure.
  const Timage image = CapturerControle(*f->zoneFigureEnonce);
  int roses = 0;
  for (int y = 0; y < image.Hauteur(); ++y)
    for (int x = 0; x < image.Largeur(); ++x) {
      const TCouleur p = image.Pixel(x, y);
      if (RougeDe(p) > 180 && VertDe(p) < 100 && BleuDe(p) > 180) ++roses;
    }
  EXPECT_GT(roses, 30);
  EnregistrerCapture(CapturerControle(*f->PageExercice), "exercice_67_losange_solution");
}

}  // namespace

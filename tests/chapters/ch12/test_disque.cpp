// Chapitre 12, aire d'un disque : un disque de rayon tiré (532) et le moulinet
// vert de quatre grands demi-disques privés de quatre petits (534), l'aire
// arrondie à l'unité exactement.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "reponses_tapees_de_test.h"

namespace {

class DisqueCh12 : public ExerciceCh05 {};

struct TcasDisque {
  int exercice;
  std::initializer_list<int> tirages;
  const char* juste;
  const char* faux;
  int points;
  const char* enonce;
  const char* solution;
};

TEST_F(DisqueCh12, AireArrondieALUniteExactement) {
  const TcasDisque cas[] = {
      {532, {0}, "5027", "5026,5", 1, "d'un disque de rayon 40 mm.",
       "Aire du disque : $~p $* 40 $* 40\nValeur approchée : 5026,54824574367\nArrondi à l'unité : 5027 mm$02$1."},
      {532, {0}, "5027", "5026", 1, "", ""},
      {534, {0, 0}, "7540", "7539", 4, "égal à 40 mm.\nLes petits demi$-cercles ont un rayon\négal à 20 mm.",
       "2 $* $~p $* 40 $* 40\nAire des 4 petits demi$-disques : 2 $* $~p $* 20 $* 20\n"},
      {534, {9, 9}, "14326", "14325,7", 4, "égal à 49 mm.", "Valeur approchée : 14325,66250"},
  };
  for (const TcasDisque& k : cas) {
    SCOPED_TRACE(k.juste + std::string(" / ") + k.faux);
    Ouvrir(k.exercice, k.tirages);
    EXPECT_TRUE(Contient(TexteEnonce(), k.enonce));
    EXPECT_TRUE(Contient(TexteEnonce(), "Remarque : les données sont choisies au hasard :"));
    EXPECT_EQ(c.coursARevoir, k.exercice == 532 ? 1124 : 1129);
    FauxPuisJuste({k.faux}, {k.juste});
    EXPECT_EQ(std::max(Points(), 0), std::max(k.points - 2, 0));
    EXPECT_TRUE(Contient(TexteSolution(), k.solution));
  }
}

// Le moulinet : quatre pétales de deux demi-disques, le grand vert sous le
// petit blanc, tournant autour de O sans se chevaucher.
TEST_F(DisqueCh12, LeMoulinetVertEstAuDixiemeDesMesures) {
  Ouvrir(534, {5, 3});
  const Tzone* z = c.zoneFigureEnonce;
  EXPECT_EQ(z->reels[1], 45);
  EXPECT_EQ(z->reels[2], 17);
  EXPECT_TRUE(Contient(TexteEnonce(), "colorée en vert, arrondie à l'unité."));
  for (int k = 1; k <= 4; ++k) {
    const std::string a = "a" + std::to_string(k);
    SCOPED_TRACE(a);
    EXPECT_NEAR(DistancePoints(z, "O", "A" + std::to_string(k)), 4.5, 1e-9);
    EXPECT_NEAR(DistancePoints(z, "O", "B" + std::to_string(k)), 1.7, 1e-9);
    const Tobjet* grand = Objet(z, IndiceObjet(z, a + "1"));
    const Tobjet* petit = Objet(z, IndiceObjet(z, a + "2"));
    ASSERT_TRUE(grand && petit);
    EXPECT_EQ(grand->couleur, clLime);
    EXPECT_EQ(grand->remplissage, 1);
    EXPECT_EQ(petit->couleur, clBlanc);
    EXPECT_EQ(petit->remplissage, 1);
    EXPECT_LT(IndiceObjet(z, a + "1"), IndiceObjet(z, a + "2"));  // le blanc peint par-dessus
    EXPECT_EQ(Objet(z, IndiceObjet(z, a + "3"))->couleur, clNoir);
  }
  EXPECT_NEAR(AbscisseObjet(z, "A2"), 0, 1e-9);
  EXPECT_NEAR(OrdonneeObjet(z, "A2"), 4.5, 1e-9);
}

}  // namespace

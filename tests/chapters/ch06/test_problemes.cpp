// Chapitre 6, « Problèmes » (exercices 264 et 265) : deux diagrammes
// circulaires construits à la souris, sur la vraie fiche.
#include <gtest/gtest.h>

#include <vector>

#include "calculatrice_diagramme_de_test.h"

namespace {

using ProblemesCh06 = ExerciceCh06;

TEST_F(ProblemesCh06, UnDiagrammeAConstruireSansChamp) {
  struct Tcas {
    int exercice;
    const char* titre;
    const char* depart;
  };
  const Tcas cas[] = {
      {264, "Problème - Les mois de l'année", "120\\120\\120"},
      {265, "Problème - Nombres et lettres", "60\\60\\60\\60\\60\\60"},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.exercice);
    Ouvrir(k.exercice);
    EXPECT_EQ(Titre(), std::string(18, ' ') + k.titre);
    EXPECT_EQ(c.baremeQuestion, 8);
    EXPECT_FALSE(f->BoutonRevoirCours->Visible());
    EXPECT_FALSE(CalculatriceMontree());
    EXPECT_EQ(c.nbReponses, 0);
    EXPECT_TRUE(f->BoutonValider->Visible());
    EXPECT_EQ(ValeursDiagramme(), k.depart);
    EXPECT_FALSE(DiagrammeVerrouille());
    EXPECT_TRUE(Contient(TexteEnonce(), "Pour réaliser le diagramme, déplacer\nles points bleus à l'aide de la souris.\n"));
  }
}

TEST_F(ProblemesCh06, MoisDeLAnnee) {
  Ouvrir(264);
  // Des angles proportionnels aux jours ne conviennent pas : on compte des mois.
  ASSERT_TRUE(Construire({217, 120, 23}));
  Valider();
  EXPECT_EQ(ImageVerdict(), f->ImageFausse);
  EXPECT_FALSE(Terminee());
  EXPECT_TRUE(Contient(TexteSolution(), "Le secteur pour la catégorie \" mois de 31 jours \" est trop grand.\n"));
  Modifier();
  ASSERT_TRUE(Construire({210, 120, 30}));
  Valider();
  // La vérification du diagramme montre l'image du juste.
  EXPECT_EQ(ImageVerdict(), f->ImageExacte);
  EXPECT_EQ(Verdict(), resultatJuste);  // même après l'essai faux
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Points(), 7);
  EXPECT_TRUE(DiagrammeVerrouille());
  EXPECT_TRUE(Contient(TexteSolution(), "Il faut 210° pour les 7 mois de 31 jours.\nIl faut 120° pour les 4 mois"));
  EXPECT_TRUE(Contient(TexteSolution(), "Il reste 30° pour le mois de février"));
}

TEST_F(ProblemesCh06, NombresEtLettres) {
  Ouvrir(265);
  EXPECT_EQ(Cellules(c.zoneTexteEnonce, "t1"),
            "Nombre de lettres\\2\\3\\4\\5\\6\\8\\Total\\Effectif\\\\\\\\\\\\\\20\\Angle en degrés\\\\\\\\\\\\\\360");
  EXPECT_TRUE(Contient(TexteEnonce(), "sont tous composés de 2, 3, 4, 5, 6 ou 8 lettres. \n"));
  // Les six secteurs égaux de départ : aucun n'est juste, le premier est nommé.
  Valider();
  EXPECT_EQ(ImageVerdict(), f->ImageFausse);
  EXPECT_TRUE(Contient(TexteSolution(), "Le secteur pour la catégorie \" 2 lettres \" est trop grand.\n"));
  Modifier();
  // Tout juste sauf le dernier secteur lu : c'est lui qui est nommé.
  ASSERT_TRUE(Construire({18, 36, 108, 72, 64, 62}));
  Valider();
  EXPECT_TRUE(Contient(TexteSolution(), "Le secteur pour la catégorie \" 6 lettres \" est trop grand.\n"));
  Modifier();
  ASSERT_TRUE(Construire({18, 36, 108, 72, 54, 72}));
  Valider();
  // La vérification du diagramme montre l'image du juste.
  EXPECT_EQ(ImageVerdict(), f->ImageExacte);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Points(), 6);
  EXPECT_EQ(Cellules(c.zoneTexteSolution, "t1"),
            "Nombre de lettres\\2\\3\\4\\5\\6\\8\\Total\\Effectif\\1\\2\\6\\4\\3\\4\\20\\"
            "Angle en degrés\\18\\36\\108\\72\\54\\72\\360");
  EXPECT_TRUE(Contient(TexteSolution(), "$F360; 20; = 18\n"));
  EXPECT_TRUE(Contient(TexteSolution(), "8 lettres : quatorze, dix$-sept, dix$-huit, dix$-neuf\n"));
}

}  // namespace

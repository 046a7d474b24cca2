// Chapitre 6, les diagrammes construits à la souris (exercices 254, 256, 257 et
// 259 à 262), sur la vraie fiche : l'élève tire les points bleus, valide, lit
// le verdict, la catégorie fautive et la solution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captures.h"
#include "diagramme_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "reponses_tapees_de_test.h"

namespace {

class DiagrammesCh06 : public ExerciceCh05 {
 protected:
  TobjetDiagramme& D() const { return *DiagrammeEnonce(c); }
  std::vector<int> Valeurs() const {
    std::vector<int> r;
    for (int i = 1; i <= D().nbCategories; ++i) r.push_back(D().valeurs[i]);
    return r;
  }
  bool Construire(const std::vector<int>& valeurs) {
    return ConstruireDiagramme(c, *f->zoneFigureEnonce, valeurs);
  }
  // Le point bleu de la catégorie i se voit-il sur la figure ?
  bool PoigneeVisible(int i) const {
    const Timage image = CapturerControle(*f->zoneFigureEnonce);
    return image.Pixel(int(std::lround(D().xPoignees[i])), int(std::lround(D().yPoignees[i]))) ==
           clBleu;
  }
  // L'image de la calculatrice de l'énoncé, lien vers la calculatrice.
  bool Calculatrice() const {
    const Tzone* z = c.zoneTexteEnonce;
    for (int i = 1; i <= z->nbObjets; ++i)
      if (const Tobjet* o = Objet(z, i); o->genre == genreImageInterne && o->cible == pageCalculatrice) return true;
    return false;
  }
};

struct Tconstruction {
  int exercice;
  int question;
  const char* titre;
  int bareme;
  int cours;
  bool calculatrice;
  int genre;
  std::vector<int> depart;
  std::vector<int> attendues;
  std::pair<double, double> cadre;  // lignes, colonnes
  const char* ligneEnonce;
  const char* solution;  // une ligne de la solution
};

const Tconstruction constructions[] = {
    {254, 1, "Réaliser un diagramme à barres", 2, 1059, false, diagrammeBarres, {0, 0, 0, 0, 0, 0},
     {16, 14, 20, 19, 12, 5}, {10, 50}, "temps de transport entre le domicile et le lieu de travail.",
     "Ce diagramme correspond bien aux informations du tableau."},
    {254, 2, "Réaliser un diagramme à barres", 4, 1059, false, diagrammeBarres, {0, 0, 0, 0, 0, 0},
     {7, 10, 5, 3, 1, 2}, {7, 47}, "1 - 1 - 0 - 6 - 2 - 0 - 1 - 3 - 1 - 0 - 0 - 3 - 2 - 1",
     "Ce diagramme correspond bien à la liste des données."},
    {254, 3, "Réaliser un diagramme à barres", 4, 1059, false, diagrammeBarres, {0, 0, 0, 0, 0},
     {10, 9, 4, 3, 2}, {7, 47}, "des élèves d'une classe. Voici la liste des réponses :",
     "Ce diagramme correspond bien à la liste des données."},
    {256, 1, "Réaliser un diagramme circulaire", 8, 1059, true, diagrammeCirculaire, {72, 72, 72, 72, 72},
     {48, 72, 90, 84, 66}, {7.5, 38}, "total et les angles nécessaires.", "$f $* 6    ( $F360; 60; )"},
    {256, 2, "Réaliser un diagramme circulaire", 8, 1059, true, diagrammeCirculaire, {90, 90, 90, 90},
     {64, 103, 90, 103}, {8.5, 45}, "On a demandé à 28 élèves leur langue préférée parmi :",
     "Les angles sont arrondis au degré."},
    {257, 1, "Des fréquences à un diagramme à barres", 8, 1059, false, diagrammeBarres, {0, 0, 0, 0, 0},
     {6, 4, 8, 4, 18}, {8.5, 48}, "On a demandé leur nationalité à 40 touristes :",
     "$f$* 0,4   ( $F 40;100; )"},
    {259, 1, "Des fréquences à un diagramme circulaire", 8, 1059, true, diagrammeCirculaire, {90, 90, 90, 90},
     {115, 144, 83, 18}, {9.5, 48}, "puis réaliser le diagramme.", "Les angles sont proportionnels aux fréquences."},
    {260, 1, "Regrouper en classes et réaliser un diagramme à barres", 6, 1059, false, diagrammeBarres,
     {0, 0, 0, 0}, {5, 11, 9, 5}, {7.5, 46}, "35 - 34 - 32 - 45 - 28 - 48 - 37 - 31 - 33 - 36",
     "Le diagramme correspond bien à la liste des données."},
    {261, 1, "Regrouper en classes et réaliser un diagramme circulaire", 8, 1059, false, diagrammeCirculaire,
     {60, 60, 60, 60, 60, 60}, {68, 76, 80, 56, 36, 44}, {9.5, 40},
     "A partir de ce tableau de 90 notes, effectuer un", "$f* 4"},
    {262, 1, "Réaliser un histogramme à amplitudes égales", 2, 1063, false, diagrammeHistogramme,
     {0, 0, 0, 0, 0, 0}, {10, 12, 20, 19, 8, 6}, {10, 50}, "Réaliser l'histogramme correspondant.",
     "L'histogramme réalisé correspond bien au tableau."},
};

// Chaque question : l'énoncé et son diagramme de départ déverrouillé, sans
// champ ; construit juste du premier coup, tous les points, le diagramme
// verrouillé (plus de point bleu, la souris n'y peut plus rien) et la solution.
TEST_F(DiagrammesCh06, ChaqueDiagrammeConstruitJusteDuPremierCoup) {
  for (const Tconstruction& t : constructions) {
    SCOPED_TRACE(std::to_string(t.exercice) + " q" + std::to_string(t.question));
    OuvrirQuestion(t.exercice, t.question);
    EXPECT_TRUE(Contient(Titre(), t.titre));
    EXPECT_EQ(c.baremeQuestion, t.bareme);
    EXPECT_EQ(c.coursARevoir, t.cours);
    EXPECT_EQ(c.nbReponses, 0);
    EXPECT_EQ(D().typeDiagramme, t.genre);
    EXPECT_EQ(Valeurs(), t.depart);
    EXPECT_EQ(CadreEnonce().first, t.cadre.first);
    EXPECT_GE(CadreEnonce().second, t.cadre.second);  // élargi à nos polices
    EXPECT_TRUE(Contient(TexteEnonce(), std::string(t.ligneEnonce) + "\n"));
    EXPECT_TRUE(Contient(TexteEnonce(),
                         "Pour réaliser le diagramme, déplacer\nles points bleus à l'aide de la souris.\n"));
    EXPECT_EQ(Calculatrice(), t.calculatrice);
    EXPECT_TRUE(PoigneeVisible(1));

    const std::string capture =
        "diagrammes/exercice_" + std::to_string(t.exercice) + "_q" + std::to_string(t.question);
    EnregistrerCapture(CapturerControle(*f->PageExercice), capture);
    ASSERT_TRUE(Construire(t.attendues));
    Valider();
    EnregistrerCapture(CapturerControle(*f->PageExercice), capture + "_solution");
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_TRUE(Terminee());
    EXPECT_EQ(Points(), t.bareme);
    EXPECT_TRUE(Contient(TexteSolution(), t.solution)) << TexteSolution();
    EXPECT_FALSE(PoigneeVisible(1));
    const std::vector<int> avant = Valeurs();
    EXPECT_FALSE(Construire(t.depart));
    EXPECT_EQ(Valeurs(), avant);
  }
}

// Faux : la première catégorie fautive dans l'ordre de la légende est nommée,
// trop grande ou trop petite (secteur : grand, petit ; classe d'histogramme
// par ses bornes) ; la question reste ouverte, puis juste pour un point de moins.
struct TfauteDiagramme {
  int exercice;
  int question;
  std::vector<int> construites;
  const char* message;
};

const TfauteDiagramme fautes[] = {
    {254, 1, {16, 14, 20, 20, 12, 5}, "La barre pour la catégorie \" 1 h à 1 h 30 \" est trop grande."},
    {254, 2, {7, 10, 5, 2, 1, 1}, "La barre pour la catégorie \"  3 \" est trop petite."},
    {256, 1, {48, 72, 91, 83, 66}, "Le secteur pour la catégorie \" C \" est trop grand."},
    {256, 2, {63, 104, 90, 103}, "Le secteur pour la catégorie \" Allemand \" est trop petit."},
    {261, 1, {68, 76, 80, 56, 44, 36}, "Le secteur pour la catégorie \" 14 - 15 \" est trop grand."},
    {262, 1, {10, 12, 20, 19, 9, 5}, "La barre pour la catégorie \" [20 ; 25[ \" est trop grande."},
};

TEST_F(DiagrammesCh06, UneCategorieFautiveEstNommee) {
  for (const TfauteDiagramme& t : fautes) {
    SCOPED_TRACE(std::to_string(t.exercice) + " q" + std::to_string(t.question));
    OuvrirQuestion(t.exercice, t.question);
    const int bareme = c.baremeQuestion;
    const std::vector<int> attendues = ValeursAttendues(c);
    ASSERT_TRUE(Construire(t.construites));
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_FALSE(Terminee());
    EXPECT_TRUE(Contient(TexteSolution(), std::string(t.message) + "\n")) << TexteSolution();
    Modifier();
    EXPECT_EQ(Valeurs(), t.construites);  // le diagramme reste tel que l'élève l'a laissé
    ASSERT_TRUE(Construire(attendues));
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), bareme - 1);
  }
}

// Rien tiré : la première barre (0 au lieu de 16) est trop petite, le premier
// secteur égal (72 au lieu de 48) trop grand.
TEST_F(DiagrammesCh06, LeDiagrammeDeDepartEstFaux) {
  Ouvrir(254);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "La barre pour la catégorie \" < 30 min \" est trop petite.\n"));
  Ouvrir(256);
  Valider();
  EXPECT_TRUE(Contient(TexteSolution(), "Le secteur pour la catégorie \" A \" est trop grand.\n"));
}

// Les tableaux que l'élève lit et ceux des solutions.
TEST_F(DiagrammesCh06, TableauxDesEnoncesEtDesSolutions) {
  Ouvrir(256);
  EXPECT_EQ(Cellules(c.zoneTexteEnonce, "t1"), "Réponse\\A\\B\\C\\D\\E\\Total\\Effectif\\8\\12\\15\\14\\11\\");
  Construire(ValeursAttendues(c));
  Valider();
  EXPECT_EQ(Cellules(c.zoneTexteSolution, "t1"),
            "Réponse\\A\\B\\C\\D\\E\\Total\\Effectif\\8\\12\\15\\14\\11\\60\\Angle\\48°\\72°\\90°\\84°\\66°\\360°");

  Ouvrir(257);
  EXPECT_EQ(Cellules(c.zoneTexteEnonce, "t1"),
            "\\Angl\\Alld\\Jap\\Esp\\Autre\\Total\\Fréquence\\15 %\\10 %\\20 %\\10 %\\45 %\\100 %\\"
            "Effectif\\\\\\\\\\\\40");
  Construire(ValeursAttendues(c));
  Valider();
  EXPECT_TRUE(Contient(Cellules(c.zoneTexteSolution, "t1"), "Effectif\\6\\4\\8\\4\\18\\40"));

  Ouvrir(259);
  Construire(ValeursAttendues(c));
  Valider();
  EXPECT_TRUE(Contient(Cellules(c.zoneTexteSolution, "t1"), "Angles\\115 °\\144 °\\83 °\\18 °\\360"));

  Ouvrir(261);
  EXPECT_TRUE(Contient(Cellules(c.zoneTexteEnonce, "t1"), "Note\\11\\12\\13\\14\\15\\16\\17\\18\\19\\"));
  Construire(ValeursAttendues(c));
  Valider();
  EXPECT_TRUE(Contient(Cellules(c.zoneTexteSolution, "t2"), "Effectif\\17\\19\\20\\14\\9\\11\\90\\"));

  // L'histogramme n'a que sa phrase préparée, à la ligne 3.
  Ouvrir(262);
  Construire(ValeursAttendues(c));
  Valider();
  EXPECT_EQ(TexteSolution(), "L'histogramme réalisé correspond bien au tableau.\n");
}

}  // namespace

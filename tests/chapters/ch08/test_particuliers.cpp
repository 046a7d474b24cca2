// Chapitre 8, rectangles, losanges et carrés construits en glissant des points
// (328 à 331, 335 à 337, 342), sur la vraie fiche : l'énoncé posé, la figure
// juste acceptée dans ses tolérances, chaque figure fausse expliquée par ses
// lignes, dans l'ordre, et la solution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captures.h"
#include "ch08_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/souris.h"

namespace {

using namespace figures_ch08;

// Runs the exercises on rectangles, losanges and squares from tables, reopening the exercise for
// each row so that no point, verdict or score carries over. A row gives the points to move;
// Repondre plays them, then the verdict, the explanation lines and the figure are read back.
// Separate tests cover the opening state, the imposed instruments, the cost of failed tries, the
// reasoning shown on success and the drawing beyond the view. After a wrong answer, Modifier comes
// before the next Repondre on the same question.
class ParticuliersCh08 : public ExerciceCh08 {};

struct Tmiseenplace {
  int exercice;
  const char* titre;
  int cours;
  // Only a fragment of the statement, searched as a substring, whereas the title is compared in
  // full.
  const char* ligneEnonce;
  // Points that must start out visible, blue and draggable; A is checked apart, as the one that
  // must stay fixed.
  std::vector<const char*> aPlacer;
};

TEST_F(ParticuliersCh08, ChaqueExerciceSePoseAvecSesPointsBleusEtSonCours) {
  const Tmiseenplace cas[] = {
      {328, "Construire un rectangle avec un côté et un angle", 1078,
       "ABCD soit un rectangle tel que $3CAB$1 = 50°.", {"C", "D"}},
      {329, "Construire un losange avec un côté et une diagonale", 1079, "avec AC = 7 cm.", {"C", "D"}},
      {330, "Construire le centre d'un rectangle avec un côté et une diagonale", 1079,
       "Le gabarit permet de reporter un angle.", {"O"}},
      {331, "Trouver le centre d'un carré avec un côté", 1079, "Placer O au centre de ce carré.", {"O"}},
      {335, "Construire un rectangle à partir de ses diagonales.", 1084, "que : $3AOB$1 = 110°.", {"B", "C", "D"}},
      {336, "Construire un losange à partir de ses diagonales", 1085,
       "Les graduations foncées donnent l'unité de longueur.", {"B", "C", "D"}},
      {337, "Construire un carré à partir de ses diagonales.", 1080, "ABCD soit un carré de centre O.",
       {"B", "C", "D"}},
      {342, "Construire un losange avec ses diagonales et un angle", 1080, "que : $3DAB$1 = 52°.",
       {"B", "C", "D"}},
  };
  for (const Tmiseenplace& m : cas) {
    SCOPED_TRACE(m.exercice);
    Ouvrir(m.exercice);
    EXPECT_EQ(TitreLu(), m.titre);
    EXPECT_EQ(c.coursARevoir, m.cours);
    EXPECT_EQ(c.nbQuestions, 1);
    EXPECT_EQ(c.baremeQuestion, 3);
    EXPECT_NE(TexteEnonce().find(m.ligneEnonce), std::string::npos);
    for (const char* nom : m.aPlacer) {
      const Tobjet* p = Nomme(nom);
      // The assertion stops the whole test on a missing point, since the next lines dereference
      // the pointer; later exercises are then not checked.
      ASSERT_TRUE(p);
      EXPECT_TRUE(p->deplacable && p->visible) << nom;
      EXPECT_EQ(p->couleur, clBleu) << nom;
    }
    EXPECT_FALSE(Nomme("A")->deplacable);
  }
}

// Les instruments imposés : ceux que le panneau propose.
TEST_F(ParticuliersCh08, LesInstrumentsImposesSontCeuxDeLExercice) {
  const struct {
    int exercice;
    std::vector<int> outils;
  } cas[] = {{328, {typeOutilEquerre, typeOutilRapporteur}},
             {329, {typeOutilCompasGradue, typeOutilCompas}},
             {330, {typeOutilGabarit}},
             {331, {typeOutilEquerreGraduee}},
             {336, {typeOutilEquerreGraduee}},
             {342, {typeOutilEquerre, typeOutilRapporteur}}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.exercice);
    Ouvrir(k.exercice);
    EXPECT_TRUE(c.outilsImposes);
    // The count is asserted first so that the loop below reads just the slots in use.
    ASSERT_EQ(Figure()->nbOutils, int(k.outils.size()));
    // The figure numbers its instruments from 1 and the expected vector from 0, hence the + 1. The
    // order counts: for 329 the graduated compass must be in slot 1 and the plain one in slot 2.
    for (std::size_t i = 0; i < k.outils.size(); ++i) EXPECT_EQ(Figure()->outils[int(i) + 1].genre, k.outils[i]);
  }
}

struct Tcas {
  const char* nom;
  int exercice;
  // Points to move before validating. An empty figure validates the exercise as it opened, which
  // is how the starting-position rows work.
  TfigureCh08 figure;
  bool juste;
  // Left empty for a correct figure and not read in that case; the success texts are checked in
  // LaSolutionDitPourquoiLaFigureEstJuste.
  std::vector<std::string> lignes;  // explication d'une figure fausse
};

// First line for 335, 336, 337 and 342 once both diagonals share their midpoint, in wrong and
// right answers alike. While a midpoint is wrong, the explanation lists the midpoint faults
// instead and goes no further.
const char* const P = "ABCD est un parallélogramme car ses diagonales ont le même milieu.";

// Many rows sit on either side of a limit or break one condition at a time. For 328 the angle
// asked is 50°: 51° passes and 52° fails; for 335 it is 110°: 111° passes and 112° fails. In the
// 337 rows, changing just the second argument of Diagonales from 300 to 270 removes the
// perpendicularity line while the unequal lengths remain. In 335 and 336 a wrong shape ends the
// explanation before the requested measure is mentioned, whereas 337 reports both failed
// properties and then concludes.
std::vector<Tcas> Cas() {
  return {
      {"328 juste", 328, Rectangle328(), true, {}},
      {"328 angle de 51° dans la tolérance", 328, Rectangle328(51), true, {}},
      {"328 angle de 52°", 328, Rectangle328(52), false, {"On doit avoir $3CAB$1 = 50°."}},
      {"328 au départ", 328, {}, false,
       {"L'angle $3DAB$1 doit être droit.", "L'angle $3BCD$1 doit être droit.", "On doit avoir $3CAB$1 = 50°."}},
      {"329 AC = 7,1 dans la tolérance", 329, Losange329(7.1), true, {}},
      {"329 AC = 7,5", 329, Losange329(7.5), false, {"On doit avoir AC = 7 cm."}},
      {"329 D non placé", 329, {Losange329()[0]}, false, {"On doit avoir CD = AB.", "On doit avoir DA = AB."}},
      {"330 juste", 330, {{"O", 0.8, 1.3}}, true, {}},
      {"330 sur [AC] près de A", 330, {{"O", -0.72, -0.42}}, false,
       {"Le triangle AOB doit être isocèle en O.", "Or les angles $3OAB$1 et $3OBA$1 ne sont pas égaux."}},
      {"330 sur la médiatrice de [AB] hors de [AC]", 330, {{"O", 0.5, -0.5}}, false,
       {"Le centre O doit se trouver sur chaque diagonale."}},
      {"331 juste", 331, {{"O", 0.15, 2.35}}, true, {}},
      {"331 trop près de I", 331, {{"O", -0.09, 0.48}}, false, {"Le triangle AIO doit être isocèle en I."}},
      {"331 au départ", 331, {}, false,
       {"Le triangle AIO doit être rectangle en I.", "Le triangle AIO doit être isocèle en I."}},
      {"335 au départ", 335, {}, false, {"On doit avoir O milieu de [AC].", "On doit avoir O milieu de [BD]."}},
      {"335 C opposé à A seulement", 335, {{"C", 4, 0}}, false, {"On doit avoir O milieu de [BD]."}},
      {"335 diagonales inégales", 335, Diagonales(3, 290, -4, 0), false,
       {P, "Mais il n'est pas un rectangle car ses diagonales n'ont pas la même longueur."}},
      {"335 angle de 111° dans la tolérance", 335, Rectangle335(111), true, {}},
      {"335 angle de 112°", 335, Rectangle335(112), false,
       {P, "Ce parallélogramme est un rectangle car ses diagonales ont la même longueur.",
        "Mais l'angle $3AOB$1 doit mesurer 110°."}},
      {"336 BD = 6,15 dans la tolérance", 336, Losange336(6.15), true, {}},
      {"336 BD = 5", 336, Losange336(5), false,
       {P, "Ce parallélogramme est un losange car ses diagonales sont perpendiculaires.",
        "Mais on doit avoir BD = 6 cm."}},
      {"336 non perpendiculaires", 336, Diagonales(3, 0, -3.5, -3), false,
       {P, "Il n'est pas un losange car ses diagonales ne sont pas perpendiculaires."}},
      {"337 juste", 337, Carre337(), true, {}},
      {"337 ni losange ni rectangle", 337, Diagonales(3, 300, -4, 0), false,
       {P, "Il n'est pas un losange car ses diagonales ne sont pas perpendiculaires.",
        "Il n'est pas un rectangle car ses diagonales n'ont pas la même longueur.", "Il n'est donc pas un carré."}},
      {"337 losange seulement", 337, Diagonales(3, 270, -4, 0), false,
       {P, "Il n'est pas un rectangle car ses diagonales n'ont pas la même longueur.", "Il n'est donc pas un carré."}},
      {"342 juste", 342, Losange342(), true, {}},
      {"342 angle de 56°", 342, Losange342(56), false,
       {P, "Ce parallélogramme est un losange car ses diagonales sont perpendiculaires.",
        "Mais on doit avoir $3DAB$1 = 52°."}},
  };
}

TEST_F(ParticuliersCh08, ChaqueFigureEstJugeeEtLesFautesExpliqueesDansLOrdre) {
  // The vector returned by Cas lives until the loop ends, so the reference k stays valid
  // throughout.
  for (const Tcas& k : Cas()) {
    SCOPED_TRACE(k.nom);
    Ouvrir(k.exercice);
    Repondre(k.figure);
    if (k.juste) {
      EXPECT_EQ(Verdict(), resultatJuste);
      EXPECT_EQ(Points(), 3);
      // Asserted before the colour is read, because Nomme must return an object for the
      // dereference below.
      ASSERT_TRUE(Visible("p1")) << "ABCD en bleu";
      EXPECT_EQ(Nomme("p1")->couleur, clBleu);
    } else {
      EXPECT_EQ(Verdict(), resultatFaux);
      // A wrong answer leaves the question open: retrying is offered, the solution button stays
      // hidden, and the figure holds no p1 object at all, not merely an invisible one.
      EXPECT_FALSE(Terminee());
      EXPECT_TRUE(f->BoutonReessayer->Visible());
      EXPECT_FALSE(f->BoutonSolution->Visible());
      EXPECT_EQ(LignesSolution(), k.lignes);
      EXPECT_EQ(IndiceObjet(Figure(), "p1"), 0);
    }
  }
}

// Un essai manqué coûte un point : juste au troisième essai, 1 point ; au
// cinquième, aucun (jamais moins).
TEST_F(ParticuliersCh08, ChaqueEssaiManqueCouteUnPoint) {
  // The scale is 3 points: two misses leave 3 - 2 = 1, while four would give -1 and are held at 0.
  for (const auto& [manques, points] : {std::pair{2, 1}, std::pair{4, 0}}) {
    SCOPED_TRACE(manques);
    Ouvrir(328);
    for (int i = 0; i < manques; ++i) {
      // The angles run from 40° to 43°, all well outside the tolerance around 50°. Ten or more
      // misses would reach 49° and could be accepted, so this formula suits small counts only.
      Repondre(Rectangle328(40 + i));
      ASSERT_EQ(Verdict(), resultatFaux);
      Modifier();
    }
    Repondre(Rectangle328());
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), points);
    EXPECT_NE(LigneScore().find(std::to_string(points)), std::string::npos);
  }
}

// La solution par défaut écrit la ligne de la réussite ; celles des diagonales
// écrivent le raisonnement.
TEST_F(ParticuliersCh08, LaSolutionDitPourquoiLaFigureEstJuste) {
  const struct {
    int exercice;
    TfigureCh08 figure;
    std::vector<std::string> lignes;
    // An empty list means that no segment is checked for that exercise, not that none is drawn.
    std::vector<const char*> noirs;  // segments noirs dessinés sur la figure juste
  } cas[] = {
      {328, Rectangle328(), {"ABCD a 4 angles droits et l'angle demandé est respecté."}, {}},
      {329, Losange329(), {"Le losange a bien 4 côtés égaux et les dimensions sont respectées."}, {}},
      {330, {{"O", 0.8, 1.3}}, {"Le point O est bien placé avec le triangle AOB isocèle en O."}, {"[BD]"}},
      {331,
       {{"O", 0.15, 2.35}},
       {"Le point O est bien placé avec le triangle AIO rectangle et isocèle en I."},
       {"[BD]", "[AC]"}},
      {335,
       Rectangle335(),
       {P, "Ce parallélogramme est un rectangle car ses diagonales ont la même longueur.",
        "L'angle demandé a été correctement respecté."},
       {"[AC]", "[BD]"}},
      {336,
       Losange336(),
       {P, "Ce parallélogramme est un losange car ses diagonales sont perpendiculaires.",
        "La longueur demandée a été correctement respectée."},
       {}},
      {337,
       Carre337(),
       {P, "Ce parallélogramme est un losange car ses diagonales sont perpendiculaires.",
        "Ce parallélogramme est aussi un rectangle car ses diagonales ont la même longueur.",
        "ABCD étant à la fois un rectangle et un losange, c'est donc un carré."},
       {"[AC]", "[BD]"}},
      {342,
       Losange342(),
       {P, "Ce parallélogramme est un losange car ses diagonales sont perpendiculaires.",
        "L'angle demandé a été correctement respecté."},
       {}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.exercice);
    Ouvrir(k.exercice);
    Repondre(k.figure);
    ASSERT_EQ(Verdict(), resultatJuste);
    // Exact comparison of the full reasoning. For 337 the order is common midpoint, perpendicular
    // diagonals, equal diagonals, then the square as the conclusion.
    EXPECT_EQ(LignesSolution(), k.lignes);
    for (const char* s : k.noirs) {
      // Existence is asserted first because the colour check dereferences the segment.
      ASSERT_TRUE(Nomme(s)) << s;
      EXPECT_TRUE(Visible(s)) << s;
      EXPECT_EQ(Nomme(s)->couleur, clNoir) << s;
    }
  }
}

// 330 et 331 : C et D hors de la vue, la figure juste montre pourtant le carré
// et ses diagonales, coupés au bord.
TEST_F(ParticuliersCh08, LeCarreDe331SeDessineAuDelaDeLaVue) {
  Ouvrir(331);
  // Both vertices must lie above the visible range, otherwise the pixel search below would prove
  // nothing about clipping at the edge.
  EXPECT_GT(OrdonneeObjet(Figure(), "C"), Figure()->yMax);
  EXPECT_GT(OrdonneeObjet(Figure(), "D"), Figure()->yMax);
  // Before the answer the diagonal is neither visible nor present in the figure, so drawing it is
  // an effect of the correct answer.
  EXPECT_FALSE(Visible("[BD]") || IndiceObjet(Figure(), "[BD]"));
  Repondre({{"O", 0.15, 2.35}});
  // The capture makes sense only after a correct answer, since the blue outline is missing from a
  // wrong figure.
  ASSERT_EQ(Verdict(), resultatJuste);
  // Le côté [BC] en bleu passe par le haut de la boîte.
  const Timage image = CapturerControle(*f->zoneFigureEnonce);
  // Scans one pixel row near the edge and stops at the first pixel exactly equal to clBleu. One
  // match is enough: it shows that a side leading to an off-view vertex is cut at the border and
  // not dropped.
  const int y = 3;
  bool bleu = false;
  for (int x = 0; x < image.Largeur() && !bleu; ++x) bleu = image.Pixel(x, y) == clBleu;
  EXPECT_TRUE(bleu);
}

}  // namespace

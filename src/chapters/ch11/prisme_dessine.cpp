// Chapitre 11, « Description d'un prisme droit » : sur un prisme ABCDEFGH à
// bases trapézoïdales, cocher les bases, les faces latérales, les rectangles,
// puis calculer le périmètre de base d'un prisme à base triangulaire (463) ;
// cocher les arêtes cachées d'un prisme dessiné tout en traits pleins (473).
#include <string>

#include "chapters/ch11/exo5ch11.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/verifications.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

// Runs two tick-box exercises on a drawn prism ABCDEFGH, the first of which ends with a typed
// perimeter question. Each statement function draws the figure, labels the boxes from a table of
// names and fills casesAttendues with box numbers starting at 1. Validation compares casesChoisies
// with that set as a whole, then looks for one mistake to explain. The name tables, the box
// numbers and the explanations depend on one another, so reordering a table means changing the
// others too.
constexpr int coursDescriptionPrisme = 1111;
constexpr TCouleur couleurFond{0xE0FFE0};
constexpr TCouleur couleurFondCorrige{0xE0FFFF};
constexpr int traitPointille = 3;

// Un sommet : son nom, sa place, le décalage de son étiquette.
struct TsommetDessine {
  const char* nom;
  double x = 0, y = 0, dx = 0, dy = 0;
};
// Un sommet de la base du dessous : E + (le sommet du dessus) - A, sans carré.
struct TsommetTranslate {
  const char* nom;
  const char* dessus;
  double dx, dy;
};

// Les cinq sommets donnés (A, B, C, D, E), les trois déduits (F, G, H), le
// fond coloré et les arêtes (segments noirs ; pointille : en pointillé).
void DessinerPrisme(Tzone* z, const TsommetDessine (&donnes)[5], const TsommetTranslate (&deduits)[3],
                    const char* fond, std::initializer_list<std::pair<const char*, const char*>> aretes,
                    std::initializer_list<std::pair<const char*, const char*>> pointille) {
  // Without a zone nothing is drawn, so callers may pass zoneFigureEnonce unchecked.
  if (!z) return;
  for (const TsommetDessine& s : donnes) AjouterPetitPoint(z, s.nom, clNoir, s.x, s.y, s.dx, s.dy);
  for (const TsommetTranslate& s : deduits) {
    // A, E and the upper vertex must already exist, hence the given vertices come first. In
    // exercise 463, A (-3, 4), E (-3, -2) and B (-2, 2.5) put F at (-2, -3.5). Moving E therefore
    // moves the whole lower base.
    AjouterQuatriemeSommet(z, s.nom, "A", "E", s.dessus, s.dx, s.dy, clNoir);
    ChangerEpaisseur(z, s.nom, 0);
  }
  AjouterPolygone(z, "fond", fond, couleurFond);
  ChangerRemplissage(z, "fond", remplissagePlein);
  for (const auto& [a, b] : pointille) AjouterSegmentStyle(z, a, b, clNoir, traitPointille, 1);
  for (const auto& [a, b] : aretes) AjouterSegment(z, a, b, clNoir);
}

// ---------------------------------------------------------------- 463

constexpr const char* facesExo463[6] = {"ABCD", "BFGC", "AEHD", "AEFB", "CGHD", "EFGH"};

// The end of the statement sentence and the boxes to tick, numbered from 1 in the order of
// facesExo463.
struct TquestionFaces {
  const char* ligne4;
  std::initializer_list<int> attendues;
};
// Indexed by the question rank, 0 to 2. The last two rows expect the same boxes because the bases
// are trapezoids, which leaves the four lateral faces as the rectangles.
const TquestionFaces questionsExo463[3] = {
    {"celles qui sont des bases.", {1, 6}},
    {"celles qui sont des faces latérales.", {2, 3, 4, 5}},
    {"celles qui sont des rectangles.", {2, 3, 4, 5}},
};

void PoserFacesExo463(TdonneesCommunes& c, int q) {
  c.modeReponse = modeReponseCocher;
  EncadrerEnonce(c, 32, 4.5);
  EcrireLignesEnonce(c, {{2, "ABCDEFGH est un prisme."},
                         {3, "Parmi les faces ci$-dessous, sélectionner"},
                         {4, questionsExo463[q].ligne4}});
  // The background follows the outer outline A E F G H D. Of the twelve edges only [EH] lies
  // behind the solid, so it alone is dashed.
  DessinerPrisme(c.zoneFigureEnonce,
                 {{"A", -3, 4, -1.2, -1.2}, {"B", -2, 2.5, 0.2, 0.2}, {"D", 3, 4, 0.2, -1.2}, {"C", 2, 2.5, 0.2, 0},
                  {"E", -3, -2, -1.4, -0.5}},
                 {{"F", "B", -0.5, 0.2}, {"G", "C", -0.5, 0.2}, {"H", "D", 0.2, 0}}, "A E F G H D",
                 {{"A", "D"}, {"B", "C"}, {"A", "B"}, {"C", "D"}, {"A", "E"}, {"B", "F"}, {"C", "G"}, {"D", "H"},
                  {"E", "F"}, {"F", "G"}, {"G", "H"}},
                 {{"E", "H"}});
  PlacerCases(c, 2, 3, 30, 300);
  c.nbCases = 6;
  // Boxes count from 1 and the table from 0, hence i - 1: box 6 shows EFGH.
  for (int i = 1; i <= 6; ++i) EcrireCase(c, i, i, facesExo463[i - 1], 2.5);
  // Emptied first, so that the set holds nothing but the answers of this question.
  c.casesAttendues.Vider();
  for (int i : questionsExo463[q].attendues) c.casesAttendues.Ajouter(i);
}

// Le prisme à bases triangulaires ABC et FED, de longueur 8.
void PoserPerimetreExo463(TdonneesCommunes& c) {
  UnChampReponse(c, typeReponseEntier);
  // 3 + 4 + 5, the sides of the triangle. The labels below and the last line of SolutionExo463
  // repeat these numbers, so they must change together.
  c.valeursAttendues[1] = 12;
  EncadrerEnonce(c, 40, 2.5);
  EcrireEnonce(c, "Calculer le périmètre de base du prisme ci$-contre.", 2);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // The points serve only as hidden anchors for the polygons, segments and labels. The triangles
  // are drawn to scale (AB = 4, AC = 3, DE = 5), but BE is foreshortened: it spans 4 by 4 squares
  // and is labelled 8.
  const TsommetDessine sommets[] = {{"A", -4, -4}, {"B", 0, -4}, {"C", -4, -1}, {"D", 0, 3}, {"E", 4, 0}, {"F", 0, 0}};
  for (const TsommetDessine& s : sommets) {
    AjouterPoint(z, s.nom, clNoir, s.x, s.y, 0, 0);
    CacherObjet(z, s.nom);
  }
  AjouterPolygone(z, "p1", "A B E D C", couleurFond);
  ChangerRemplissage(z, "p1", remplissagePlein);
  // F is the one vertex inside the outline A B E D C, so the three edges that meet there are the
  // hidden ones.
  for (const char* s : {"A", "D", "E"}) AjouterSegmentStyle(z, "F", s, clNoir, traitPointille, 1);
  AjouterSegment(z, "C", "B", clNoir);
  AjouterPolygone(z, "p2", "A B E D C", clNoir);
  // Les longueurs : des milieux sans carré, nommés par leur mesure.
  const struct {
    const char *nom, *a, *b;
    double dx, dy;
  } longueurs[] = {{"4", "A", "B", -0.5, 0.2}, {"3", "A", "C", -1.2, -0.5}, {"5", "D", "E", 0.2, -1.2},
                   {"8", "B", "E", 0.2, 0.2}};
  for (const auto& l : longueurs) {
    // The name is both the text shown and the key used just below to set the thickness, so each
    // length in the list needs a different name.
    AjouterMilieu(z, l.nom, l.a, l.b, l.dx, l.dy, clNoir);
    ChangerEpaisseur(z, l.nom, 0);
  }
}

void EnonceExo463(TdonneesCommunes& c) {
  DefinirExercice(c, "Bases et faces latérales", 4, 1, coursDescriptionPrisme);
  PlacerFigureEnonce(c);
  // Ranks 0 to 2 are the tick-box questions and 3 is the perimeter. ValiderExo463 and
  // SolutionExo463 ask for the rank with the same 4, and must keep doing so to stay on the same
  // question.
  const int q = RangQuestion(c, 4);
  if (q < 3)
    PoserFacesExo463(c, q);
  else
    PoserPerimetreExo463(c);
}

// La première règle qui explique la faute : texteSolution, et pour une base
// refusée messageErreur.
void ExpliquerFaceExo463(TdonneesCommunes& c, int q) {
  // Called only after the ticked set was found to differ from the expected one; the last branches
  // below rely on that.
  const auto cochee = [&](int i) { return c.casesChoisies.Contient(i); };
  if (q == 0) {
    if (!cochee(1)) {
      c.texteSolution = "ABCD ne peut pas être une face latérale car (AB) et (CD) ne sont pas parallèles.";
      c.messageErreur = "ABCD est donc une base.";
      return;
    }
    // ABCD is ticked from here on, so a ticked lateral face is the next mistake to look for.
    // Ticking {1, 3, 5} names AEHD, the lowest number.
    for (int i = 2; i <= 5; ++i)
      if (cochee(i)) {
        const std::string face = facesExo463[i - 1];
        c.texteSolution = face + " n'est pas superposable à la base ABCD.";
        c.messageErreur = "Donc " + face + " ne peut pas être une base.";
        return;
      }
    // Box 1 is ticked and 2 to 5 are not. As {1, 6} would have been accepted, the answer can only
    // be {1}.
    c.texteSolution = "Un prisme ne peut avoir une seule base ...";
    return;
  }
  if (q == 1) {
    c.texteSolution = "Dans un prisme, les faces latérales sont toutes les faces qui ne sont pas des bases.";
    return;
  }
  // A base ticked as a rectangle is explained before a forgotten lateral face: {1, 2, 3} gets the
  // message about ABCD, not the one about AEFB.
  if (cochee(1)) {
    c.texteSolution = "ABCD ne peut pas être un rectangle car (AB) et (CD) ne sont pas parallèles.";
    return;
  }
  for (int i = 2; i <= 5; ++i)
    if (!cochee(i)) {
      c.texteSolution = std::string(facesExo463[i - 1]) + " est une face latérale, donc un rectangle.";
      return;
    }
  // With box 1 clear and 2 to 5 all ticked, a refused answer must contain box 6.
  c.texteSolution = cochee(6) ? "EFGH ne peut pas être un rectangle car (EF) et (GH) ne sont pas parallèles."
                              : "Dans un prisme, toutes les faces latérales sont des rectangles.";
}

void ValiderExo463(TdonneesCommunes& c) {
  const int q = RangQuestion(c, 4);
  // The perimeter is a typed number held in valeursAttendues, so comparing ticked boxes does not
  // apply to it.
  if (q == 3) return VerifierQuestionParDefaut(c);
  // Only the bases question sets messageErreur, yet it is written for all three tick-box
  // questions; without this reset an old second line could reappear.
  c.messageErreur.clear();
  c.texteSolution.clear();
  if (c.casesChoisies == c.casesAttendues) return AccepterReponse(c);
  ExpliquerFaceExo463(c, q);
  AfficherFaux(c);
  EcrireSolution(c, c.texteSolution, 2.5);
  EcrireSolution(c, c.messageErreur, 3.5);
}

void SolutionExo463(TdonneesCommunes& c) {
  constexpr const char* lignes[4] = {
      "Les bases de ce prisme sont bien ABCD et EFGH.",
      "Toutes les faces, sauf les bases, sont des faces latérales.",
      "Toutes les faces latérales sont des rectangles.",
      "Les bases sont les triangles. Le périmètre de base est 12 (3 + 4 + 5).",
  };
  EcrireSolution(c, lignes[RangQuestion(c, 4)], 2.5);
}

// ---------------------------------------------------------------- 473

constexpr const char* aretesExo473[12] = {"[AB]", "[BC]", "[CD]", "[AD]", "[AE]", "[DH]",
                                          "[CG]", "[BF]", "[EF]", "[FG]", "[GH]", "[EH]"};
// Numbers from 1 in aretesExo473: [DH], [CG], [FG], [GH] and [EH], the edges that meet at G or H.
// The same list gives the expected boxes and the edges dashed in the solution.
constexpr int aretesCacheesExo473[5] = {6, 7, 10, 11, 12};

void EnonceExo473(TdonneesCommunes& c) {
  DefinirExercice(c, "Repérer les arêtes cachées", 1, 3, coursDescriptionPrisme);
  c.modeReponse = modeReponseCocher;
  PlacerFigureEnonce(c);
  // The dashed list is empty on purpose: all twelve edges are solid, and finding those that should
  // not be is the exercise.
  DessinerPrisme(c.zoneFigureEnonce,
                 {{"A", -3, 3, -1.7, -0.5}, {"B", 4, 3, 0.3, -0.5}, {"D", -2, 4, -1.2, -1.2},
                  {"C", 1.5, 4, 0.2, -1.2}, {"E", -3, -3, -1.2, 0}},
                 {{"F", "B", -0.5, 0.2}, {"G", "C", -1.2, 0.3}, {"H", "D", 0.3, -1.2}}, "A E F B C D",
                 {{"A", "D"}, {"B", "C"}, {"A", "B"}, {"C", "D"}, {"A", "E"}, {"B", "F"}, {"C", "G"}, {"D", "H"},
                  {"E", "F"}, {"F", "G"}, {"G", "H"}, {"E", "H"}},
                 {});
  PlacerCases(c, 3, 4, 30, 380);
  c.nbCases = 12;
  for (int i = 1; i <= 12; ++i) EcrireCase(c, i, i, aretesExo473[i - 1], 1.25);
  c.casesAttendues.Vider();
  for (int i : aretesCacheesExo473) c.casesAttendues.Ajouter(i);
  EncadrerEnonce(c, 47, 4.5);
  EcrireLignesEnonce(c, {{2, "ABCDEFGH est un prisme dont la face ABCD est visible."},
                         {3, "Parmi les arêtes ci$-dessous, sélectionner celles qui sont "},
                         {4, "cachées et qui devraient être dessinées en pointillé."}});
}

void ValiderExo473(TdonneesCommunes& c) {
  // The search below stops as soon as texteSolution holds something, so a leftover text would
  // prevent any explanation.
  c.texteSolution.clear();
  // When the sets differ, the first pass looks for a ticked visible edge and the second for a
  // missed hidden one. Ticking {1, 6, 7} reports that [AB] is not hidden, while {6, 7, 10, 11}
  // reports that [EH] is.
  if (c.casesChoisies == c.casesAttendues) return AccepterReponse(c);
  // D'abord une arête cochée à tort, sinon une arête cachée oubliée.
  for (bool attendue : {false, true})
    for (int i = 1; i <= 12 && c.texteSolution.empty(); ++i)
      if (c.casesChoisies.Contient(i) != attendue && c.casesAttendues.Contient(i) == attendue)
        c.texteSolution = std::string("L'arête ") + aretesExo473[i - 1] + (attendue ? " est cachée." : " n'est pas cachée.");
  AfficherFaux(c);
  EcrireSolution(c, c.texteSolution, 2.5);
}

// La figure montre la réponse : les arêtes cachées en pointillé.
void SolutionExo473(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  // Segments are looked up by name, so the letters in aretesExo473 must be in the order given to
  // DessinerPrisme: [DH], not [HD].
  for (int i : aretesCacheesExo473) ChangerStyleTrait(z, aretesExo473[i - 1], traitPointille);
  ChangerCouleur(z, "fond", couleurFondCorrige);
}

// Each row gives the first and last exercise number, then the statement, validation and solution
// functions.
const TexerciceChapitre lignes[] = {
    {463, 463, EnonceExo463, ValiderExo463, SolutionExo463},
    {473, 473, EnonceExo473, ValiderExo473, SolutionExo473},
};

}  // namespace

const TgroupeExercices exercicesPrismeDessineCh11 = lignes;

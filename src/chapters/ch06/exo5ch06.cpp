// Chapitre 6 : ses dispatcheurs, sur la liste de ses groupes d'exercices, et la
// routine qui pose une question décrite par ses données.
#include "chapters/ch06/exo5ch06.h"

#include "exercise_engine/construction_question.h"
#include "exercise_engine/verifications.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/diagrammes.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesLectureCh06,
    exercicesEffectifsCh06,
    exercicesDiagrammesCh06,
    exercicesClassesCh06,
    exercicesCalculsCh06,
    exercicesProblemesCh06,
};
}  // namespace

// The three dispatchers receive the same list, so a group added to groupes is taken into account
// for the statement, the validation and the solution together.
void EnonceExoCh06() { DistribuerEnonce(groupes); }
void ValiderExoCh06() { DistribuerValidation(groupes); }
void SolutionExoCh06() { DistribuerSolution(groupes); }

namespace {
// Un texte absent des données se lit comme le texte vide.
const char* TexteOuVide(const char* t) { return t ? t : ""; }
}  // namespace

// A question uses only the parts its data fill in: with nbLignes or nbCategories at 0, the
// matching block is skipped and its zone is left alone. Null texts are turned into empty ones
// before they are passed on.
void PoserQuestionCh06(TdonneesCommunes& c, const TexerciceCh06& e, const TquestionCh06& q) {
  DefinirExercice(c, TexteOuVide(e.titre), e.nbQuestions, e.bareme, e.cours);
  if (e.calculatrice) AfficherCalculatrice(c);

  EncadrerEnonce(c, q.largeurCadre, q.hauteurCadre);
  EcrireLignesBaliseesEnonce(c, q.enonce);
  if (const TtableauCh06& t = q.tableau; t.nbLignes > 0) {
    // The column goes before the row in this call, whereas TtableauCh06 declares ligne before
    // colonne: positional data must follow the structure.
    AjouterTableauRegulier(c.zoneTexteEnonce, "t1", t.nbLignes, t.colonne, t.ligne, t.nbColonnes, t.largeurColonne,
                           t.hauteurLigne);
    RemplirTableau(c.zoneTexteEnonce, "t1", TexteOuVide(t.cellules));
  }
  // Un diagramme à lire : verrouillé, la vérification reste celle des champs.
  if (const TdiagrammeCh06& d = q.diagramme; d.nbCategories > 0) {
    // The figure zone is placed only when there is a diagram. An exercise that draws its own
    // figure must place it itself, as DessinerGraphiqueExo243 does.
    PlacerFigureEnonce(c);
    AjouterDiagramme(c.zoneFigureEnonce, d.nbCategories, TexteOuVide(d.valeurs), TexteOuVide(d.etiquettes), d.genre,
                     true);
  }

  // Keeps the count within the three cells of genres and attendus: 0 gives 1 field, 5 gives 3.
  const int n = q.nbChamps < 1 ? 1 : (q.nbChamps > 3 ? 3 : q.nbChamps);
  DefinirChamps(c, n, q.genres[0]);
  // The question's arrays start at 0 and those of the common data at 1, so attendus[0] goes to
  // valeursAttendues[1]. DefinirChamps took a single type for all the fields; the loop then gives
  // each field its own.
  for (int k = 1; k <= n; ++k) {
    c.typesReponses[k] = q.genres[k - 1];
    c.valeursAttendues[k] = q.attendus[k - 1];
  }
  c.texteSolution = TexteOuVide(q.texteSolution);
}

void EcrireSolutionCh06(TdonneesCommunes& c, const TquestionCh06& q) { EcrireLignesBaliseesSolution(c, q.solution); }

void PoserDiagrammeAConstruire(TdonneesCommunes& c, const char* titre, int nbQuestions, int bareme, int cours,
                               double largeurCadre, double hauteurCadre, const TdiagrammeAConstruire& d) {
  DefinirExercice(c, titre, nbQuestions, bareme, cours);
  PlacerFigureEnonce(c);
  AjouterTexte(c.zoneTexteEnonce, "Pour réaliser le diagramme, déplacer", clNoir, 18, 12);
  AjouterTexte(c.zoneTexteEnonce, "les points bleus à l'aide de la souris.", clNoir, 18, 13);
  EncadrerEnonce(c, largeurCadre, hauteurCadre);
  AjouterDiagramme(c.zoneFigureEnonce, d.nbCategories, d.depart, d.etiquettes, d.genre, false);
  // The expected answer is a text of values read against the diagram, in the order of its
  // categories, and no typed field is defined here.
  LireValeursDiagramme(c, d.attendu);
}

void TableauSolutionCh06(TdonneesCommunes& c, double colonne, double ligne, int nbColonnes, double largeur,
                         const char* cellules, const char* facteur, double colonneFacteur, double ligneFacteur) {
  Tzone* z = c.zoneTexteSolution;
  AjouterTableauRegulier(z, "t1", 3, colonne, ligne, nbColonnes, largeur, 1.3);
  RemplirTableau(z, "t1", cellules);
  AjouterTexte(z, facteur, clNoir, colonneFacteur, ligneFacteur);
}

void TroisChamps(TdonneesCommunes& c, unsigned char genre, double a, double b, double e) {
  DefinirChamps(c, 3, genre);
  c.valeursAttendues[1] = a;
  c.valeursAttendues[2] = b;
  c.valeursAttendues[3] = e;
}

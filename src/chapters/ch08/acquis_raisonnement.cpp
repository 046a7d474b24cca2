// Chapitre 8, « Revoir les acquis » : raisonner avec des parallèles et des
// perpendiculaires. L'élève coche une case dans chacune des colonnes « On a »,
// « et », « donc » d'une grille de six relations entre (AB), (BC) et (DE).
#include <string>

#include "chapters/ch08/exo5ch08.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/zone.h"

namespace {

// ---------------------------------------------------------------- 308

constexpr int nbRelationsExo308 = 6;

// Les relations 1 à 6 ; hors de 1..5, celle de 6.
std::string TexteRelationExo308(int k) {
  // Odd numbers are parallels and even ones perpendiculars, in pairs: 1-2 for (AB) and (BC), 3-4
  // for (AB) and (DE), 5-6 for (BC) and (DE). The other tables rely on this order.
  static const char* const textes[nbRelationsExo308] = {
      "(AB) et (BC) sont parallèles",      "(AB) et (BC) sont perpendiculaires",
      "(AB) et (DE) sont parallèles",      "(AB) et (DE) sont perpendiculaires",
      "(BC) et (DE) sont parallèles",      "(BC) et (DE) sont perpendiculaires"};
  // The index stays within 0..5 whatever k is: 3 gives index 2, while 0 or 7 gives index 5.
  return textes[k >= 1 && k <= 5 ? k - 1 : 5];
}

// La légende des trois cases d'une relation (colonnes « On a », « et », « donc »).
struct TlegendesExo308 {
  const char* onA;
  const char* et;
  const char* donc;
};
// Same order as the sentences of TexteRelationExo308: row k - 1 holds relation k.
const TlegendesExo308 legendesExo308[nbRelationsExo308] = {
    {"On a : (AB) // (BC)", "et (AB) // (BC)", "donc (AB) // (BC)"},
    {"On a : (AB) perp()(BC)", "et (AB) perp()(BC)", "donc (AB) perp()(BC)"},
    {"On a : (AB) // (DE)", "et (AB) // (DE)", "donc (AB) // (DE)"},
    {"On a : (AB)perp()(DE)", "et (AB)perp()(DE)", "donc (AB)perp()(DE)"},
    {"On a : (BC) // (DE)", "et (BC) // (DE)", "donc (BC) // (DE)"},
    {"On a : (BC)perp()(DE)", "et (BC)perp()(DE)", "donc (BC)perp()(DE)"},
};

// Les deux faits donnés, la conclusion attendue et la marque qui la trahirait.
struct TquestionExo308 {
  // Relation numbers from 1 to 6. The two givens may be ticked in either order.
  int donnee1, donnee2, conclusion;
  const char* marqueCachee;
};
// Each row shares out the same relations 2, 4 and 5, the ones true on the figure, with a different
// one to deduce. First row: (AB) ⊥ (BC) and (BC) // (DE) give (AB) ⊥ (DE), so the right angle m2
// at D is hidden.
const TquestionExo308 questionsExo308[] = {{2, 5, 4, "m2"}, {2, 4, 5, "m3"}, {4, 5, 2, "m1"}};

// La case n est celle d'une colonne : au plus une case cochée par colonne.
void DefinirCaseRaisonnementExo308(TdonneesCommunes& c, int n, const std::string& texte, double demiLargeur) {
  EcrireCase(c, n, n, texte, demiLargeur);
  // Boxes are numbered row by row, so the remainder gives the column: box 5 gives (5 - 1) % 3 + 1
  // = 2, the « et » column.
  c.cases[n].groupe = (n - 1) % 3 + 1;
}

void EcrireOnSaitQueExo308(TdonneesCommunes& c, int k) {
  AjouterLigneSolution(c, "On sait que les droites " + TexteRelationExo308(k) + ".");
}

void EnonceExo308(TdonneesCommunes& c) {
  c.modeReponse = modeReponseCocher;
  c.baremeQuestion = 3;
  PlacerCases(c, 6, 3, 22, 400);
  c.nbCases = 18;
  c.nbQuestions = 3;
  // No fixed set of boxes is expected, since the premises can be swapped; ValiderExo308 judges the
  // answer itself.
  c.casesAttendues.Vider();
  for (int k = 1; k <= nbRelationsExo308; ++k) {
    const TlegendesExo308& l = legendesExo308[k - 1];
    // Relation k takes boxes 3k - 2, 3k - 1 and 3k: relation 4 has 10, 11 and 12. ValiderExo308
    // reverses this numbering, so both must change together.
    DefinirCaseRaisonnementExo308(c, 3 * k - 2, l.onA, 7.3);
    DefinirCaseRaisonnementExo308(c, 3 * k - 1, l.et, 6);
    DefinirCaseRaisonnementExo308(c, 3 * k, l.donc, 7);
  }

  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  // [BC] is horizontal and [AB] vertical, which makes the triangle right-angled at B.
  AjouterPetitPoint(z, "C", clNoir, -3, -3, -1, 0.3);
  AjouterPetitPoint(z, "B", clNoir, 3, -3, 0.3, 0.3);
  AjouterPetitPoint(z, "A", clNoir, 3, 4, 0.3, -0.8);
  // D and E use the same ratio 0.35, from B and from C towards A, so both have ordinate -0.55 and
  // (DE) is parallel to (BC). Changing one ratio alone would make the marks false.
  AjouterPointSurDroite(z, "D", "B", "A", 0.35, 0.3, 0, clNoir);
  AjouterPointSurDroite(z, "E", "C", "A", 0.35, -1.2, -0.6, clNoir);
  ChangerEpaisseur(z, "D", 0);
  ChangerEpaisseur(z, "E", 0);
  AjouterAngleDroit(z, "m1", "B", "A", "C", 0.4, clRouge, 0);
  AjouterAngleDroit(z, "m2", "D", "A", "E", 0.4, clRouge, 0);
  // A parallel has no angle to mark, so this point serves to carry the text that states it.
  AjouterPetitPoint(z, "m3", clRouge, -3, 2, 0, 0);
  ChangerEtiquette(z, "m3", "(DE) // (BC)");
  AjouterPolygone(z, "t1", "A B C", clNoir);
  AjouterDroite(z, "E", "D", clNoir, 1, 1);

  const TquestionExo308& q = LigneDeTable(questionsExo308, c.question);
  // Slots 4 to 6 keep the question's data for the validation and the solution; slots 1 to 3 will
  // receive the pupil's choice.
  z->valeurs[4] = q.donnee1;
  z->valeurs[5] = q.donnee2;
  z->valeurs[6] = q.conclusion;
  // All three marks are drawn above and one is hidden here: the two left visible are exactly the
  // givens.
  CacherObjet(z, q.marqueCachee);

  EncadrerEnonce(c, 48.5, 4.3);
  EcrireLignesEnonce(c, {{2, "En tenant compte des informations, texte ou codage en rouge,"},
                         {3, "données sur la figure, cocher une case dans chaque colonne"},
                         {4, "de façon à justifier une nouvelle information."}});
  c.titreExercice = "Raisonner avec des parallèles et des perpendiculaires";
}

// La prémisse k est-elle l'un des deux faits donnés ? Sinon, pourquoi pas.
bool VerifierPremisseExo308(TdonneesCommunes& c, int k) {
  const Tzone* z = c.zoneFigureEnonce;
  // Either given is accepted in either column; whether the two premises differ is left to the
  // caller.
  if (k == z->valeurs[4] || k == z->valeurs[5]) {
    EcrireOnSaitQueExo308(c, k);
    return true;
  }
  AjouterLigneSolution(c, "Vous affirmez que les droites " + TexteRelationExo308(k) + ".");
  AjouterLigneSolution(c, "Ni le texte, ni le codage fournis ne permettent cette affirmation.");
  // La conclusion attendue est vraie sur la figure, mais pas donnée.
  if (k != z->valeurs[6]) AjouterLigneSolution(c, "De plus, si on observe la figure, c'est manifestement faux !");
  // The verdict is shown here, so the caller only has to stop when it gets false.
  AfficherFaux(c);
  return false;
}

void ValiderExo308(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  // Every column is checked before anything is decoded, so slots 1 to 3 are always refilled and
  // never keep a previous attempt's choice.
  for (int colonne = 1; colonne <= 3; ++colonne) {
    bool cochee = false;
    for (int n = colonne; n <= 18; n += 3) cochee = cochee || c.casesChoisies.Contient(n);
    if (!cochee) {
      EcrireSolution(c, "Une case doit être cochée dans chaque colonne.", 2.5);
      AfficherIncorrecte(c);
      c.essai -= 1;  // l'essai ne compte pas
      return;
    }
  }
  // The remainder gives the column and the quotient the relation: box 8 gives column 2, relation
  // 3. This relies on one ticked box per column; with several, the last would win.
  for (int n = 1; n <= 18; ++n)
    if (c.casesChoisies.Contient(n)) z->valeurs[(n - 1) % 3 + 1] = (n - 1) / 3 + 1;
  const int p1 = z->valeurs[1], p2 = z->valeurs[2], conclusion = z->valeurs[3];
  const int d1 = z->valeurs[4], d2 = z->valeurs[5];
  // In question 1, 5 then 2 is as good as 2 then 5.
  const bool premissesDonnees = (p1 == d1 && p2 == d2) || (p1 == d2 && p2 == d1);
  if (premissesDonnees && conclusion == z->valeurs[6]) {
    AccepterReponse(c);
    return;
  }
  // The first wrong premise ends the explanation: if p1 is refused, p2 is not examined.
  if (!VerifierPremisseExo308(c, p1) || !VerifierPremisseExo308(c, p2)) return;
  // Each premise is a given by now, but the same one may have been ticked twice, and a single fact
  // proves nothing new.
  if (p1 == p2) {
    RefuserCh08(c, {"En sachant seulement cela, on ne peut pas justifier une information nouvelle..."});
    return;
  }
  // Here the two premises are the two givens, so it is the conclusion that is wrong.
  AjouterLigneSolution(c, "Vous en concluez que les droites " + TexteRelationExo308(conclusion) + ".");
  // A conclusion that is neither a premise nor the expected one can only be 1, 3 or 6, all false
  // on this figure, which is why the last message can say so.
  if (conclusion == p1 || conclusion == p2)
    RefuserCh08(c, {"Ce n'est pas une information nouvelle ..."});
  else
    RefuserCh08(c, {"Les propriétés du cours ne permettent pas d'obtenir cette conclusion.",
                    "De plus, si on observe la figure, c'est manifestement faux !"});
}

void SolutionExo308(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  EcrireOnSaitQueExo308(c, z->valeurs[4]);
  EcrireOnSaitQueExo308(c, z->valeurs[5]);
  AjouterLigneSolution(c, "On en conclut que les droites " + TexteRelationExo308(z->valeurs[6]) + ".");
  // Question 2 starts from two perpendiculars to (AB) and deduces a parallel. Questions 1 and 3
  // combine one perpendicular with (BC) // (DE), hence the other property. This test follows the
  // row order of questionsExo308.
  if (c.question == 2) {
    AjouterLigneSolution(c, "En effet, deux droites perpendiculaires à une même droite sont parallèles.");
  } else {
    AjouterLigneSolution(c, "En effet, lorsque deux droites sont parallèles, toute perpendiculaire à l'une");
    AjouterLigneSolution(c, "est perpendiculaire à l'autre.");
  }
}

const TexerciceChapitre lignes[] = {{308, 308, EnonceExo308, ValiderExo308, SolutionExo308}};

}  // namespace

const TgroupeExercices exercicesRaisonnementCh08 = lignes;

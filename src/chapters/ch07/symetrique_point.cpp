// Chapitre 7 : les mécanismes du symétrique d'un point, communs à la symétrie
// axiale et à la symétrie centrale. Ce qui change d'une symétrie à l'autre :
// ce par rapport à quoi (une droite, un point) et ce qui le montre (la
// médiatrice, le milieu).
#include "chapters/ch07/symetrique_point.h"

#include <string>

#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/lecture_reponses.h"
#include "exercise_engine/panneau_outils.h"
#include "exercise_engine/verifications.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"
#include "page_engine/textes.h"
#include "page_engine/zone.h"

namespace {

constexpr const char* lettresReseau = "ABCDEFGHIJKLMNOPQRSTUVWXY";
constexpr const char* lettresQuatrePoints[4] = {"A", "B", "C", "D"};

bool Axiale(TsymetrieCh07 s) { return s == TsymetrieCh07::axiale; }

// Le nom de l'axe « (ab) », ou celui du centre.
std::string Support(TsymetrieCh07 s, const std::string& a, const char* b) {
  return Axiale(s) && b ? "(" + a + b + ")" : a;
}

// ---------------------------------------------------------------- le réseau lettré

struct Tcode {
  std::string point, support, image;
};

// Un code abîmé (d'une autre longueur que ceux de la série) se lit comme le
// premier : aucune routine ne lit hors du texte.
Tcode Code(const TdonneesCommunes& c, const TreseauLettreCh07& r) {
  const std::string premier = r.codes.empty() ? "" : r.codes[0];
  const std::string& m = c.messageErreur.size() == premier.size() ? c.messageErreur : premier;
  if (m.size() < 3) return {};
  return {m.substr(0, 1), m.substr(1, m.size() - 2), m.substr(m.size() - 1, 1)};
}

std::string NomDroite(const Tcode& q) { return "(" + q.support + ")"; }

std::string ParRapport(TsymetrieCh07 s, const Tcode& q) {
  return Axiale(s) ? " par rapport à la droite " + NomDroite(q) : " par rapport au point " + q.support;
}

// La lettre que la vérification des noms a jugée : le texte tapé sans espaces
// ni crochets ni parenthèses ; vide si ce n'est pas une lettre du réseau.
std::string LettreJugee(const std::string& tape) {
  std::string t = tape;
  ReplierSaisie(t);
  std::string lettre;
  for (char ch : SansEspaces(t))
    if (std::string("()[]").find(ch) == std::string::npos) lettre += ch;
  if (lettre.size() != 1 || std::string(lettresReseau).find(lettre) == std::string::npos) return "";
  return lettre;
}

// Les deux lignes qui disent si T est le symétrique de P : affirmées pour la
// solution (T est l'image attendue), niées pour la réponse de l'élève.
void Expliquer(TdonneesCommunes& c, TsymetrieCh07 s, const Tcode& q, const std::string& t, bool affirmer,
               double ligne1, double ligne2) {
  const bool axiale = Axiale(s);
  const std::string est = affirmer ? " est " : " n'est pas ";
  const std::string estDonc = affirmer ? " est donc " : " n'est donc pas ";
  const std::string symetrique = "symétrique du point " + q.point + ParRapport(s, q);
  if (t == q.point) {
    // Le centre est sa propre image, en une ligne.
    if (!axiale && affirmer)
      return EcrireSolution(c, "Le centre " + q.point + " de la symétrie est sa propre image.", ligne1);
    EcrireSolution(c,
                   q.point + est + (axiale ? "un point de la droite " + NomDroite(q) : "le centre de la symétrie") +
                       ".",
                   ligne1);
    EcrireSolution(c, "Donc le " + symetrique + est + "le point " + q.point + " lui$-même.", ligne2);
  } else {
    EcrireSolution(c,
                   (axiale ? "La droite " + NomDroite(q) + est + "la médiatrice"
                           : "Le point " + q.support + est + "le milieu") +
                       " du segment [" + q.point + t + "].",
                   ligne1);
    EcrireSolution(c, "Le " + symetrique + estDonc + "le point " + t + ".", ligne2);
  }
}

// ---------------------------------------------------------------- quatre points de grille

std::string Segment(const std::string& x) { return "[" + x + x + "']"; }

}  // namespace

void EnonceReseauCh07(TdonneesCommunes& c, const TreseauLettreCh07& r) {
  PoserExerciceCh07(c, r.exercice);
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  AjouterGrillePoints(z);
  c.pointsConnus = lettresReseau;
  // Z suit le point que l'élève nomme : un bout du segment de sa réponse.
  AjouterPointLibre(z, "Z", clNoir, 0, 0);
  CacherObjet(z, "Z");
  UnChampReponse(c, typeReponsePoint);
  EncadrerEnonce(c, 26, 3.5);
  EcrireEnonce(c, " Quel est le symétrique du point", 2);

  if (!r.codes.empty()) c.messageErreur = r.codes[RangQuestion(c, int(r.codes.size()))];
  const Tcode q = Code(c, r);
  const bool axiale = Axiale(r.symetrie);
  if (axiale && q.support.size() == 2)
    AjouterDroite(z, q.support.substr(0, 1), q.support.substr(1, 1), clLime, styleTraitPlein, 2);
  AjouterSegmentStyle(z, "Z", q.point, clRouge, styleTraitPlein, 2);
  AjouterSegmentStyle(z, q.point, q.image, clRouge, styleTraitPlein, 2);
  if (axiale) CacherObjet(z, NomDroite(q));
  CacherObjet(z, "[Z" + q.point + "]");
  CacherObjet(z, "[" + q.point + q.image + "]");

  EcrireEnonce(c, q.point + ParRapport(r.symetrie, q) + " ?", 3);
  c.textesAttendus[1] = q.image;
  c.texteSolution.clear();
}

void ValiderReseauCh07(TdonneesCommunes& c, const TreseauLettreCh07& r) {
  // Une réponse incomprise rend son essai : elle n'est pas expliquée sur la
  // figure (le verdict de la question serait celui du jugement précédent).
  const int essai = c.essai;
  VerifierQuestionParDefaut(c);
  if (c.essai < essai || c.resultatQuestion != resultatFaux) return;
  const std::string t = LettreJugee(c.reponsesSaisies[1].str());
  if (t.empty()) return;
  Tzone* z = c.zoneFigureEnonce;
  const Tcode q = Code(c, r);
  PlacerSurPoint(z, "Z", t);
  if (Axiale(r.symetrie)) MontrerObjet(z, NomDroite(q));
  MontrerObjet(z, "[Z" + q.point + "]");
  RafraichirZone(z);
  Expliquer(c, r.symetrie, q, t, false, 4, 5.5);
}

void ReessayerReseauCh07(TdonneesCommunes& c, const TreseauLettreCh07& r) {
  Tzone* z = c.zoneFigureEnonce;
  const Tcode q = Code(c, r);
  CacherObjet(z, "[Z" + q.point + "]");
  if (Axiale(r.symetrie)) CacherObjet(z, NomDroite(q));
  RafraichirZone(z);
}

void SolutionReseauCh07(TdonneesCommunes& c, const TreseauLettreCh07& r) {
  Tzone* z = c.zoneFigureEnonce;
  const Tcode q = Code(c, r);
  if (Axiale(r.symetrie)) MontrerObjet(z, NomDroite(q));
  MontrerObjet(z, "[" + q.point + q.image + "]");
  RafraichirZone(z);
  Expliquer(c, r.symetrie, q, q.image, true, 2.5, 4);
}

void EnonceQuatrePointsCh07(TdonneesCommunes& c, const TquatrePointsCh07& e) {
  if (e.questions.empty()) return;
  const TquestionQuatrePointsCh07& q = e.questions[RangQuestion(c, int(e.questions.size()))];
  const bool axiale = Axiale(e.symetrie);
  PoserExerciceCh07(c, e.exercice);
  EcrireEnonceCh07(c, 36, 3.5, e.enonce);
  PlacerQuadrillageSansAxes(c, 2);
  Tzone* z = c.zoneFigureEnonce;
  for (int k = 0; k < 4; ++k)
    AjouterPointGrille(z, std::string(lettresQuatrePoints[k]) + "'", couleurPointMobile, -5 + k, -9, -9, 9, 1, -9, 9,
                       1, -1, -1.2);
  for (const TpointCh07& p : q.points) AjouterPoint(z, p.nom, clNoir, p.x, p.y, -0.5, -1.2);
  const TpointCh07& s = q.support[0];
  if (axiale) {
    AjouterPointsCachesCh07(z, q.support);
    AjouterPetitPoint(z, "$~D", clNoir, q.xNom, q.yNom, q.dxNom, q.dyNom);
    AjouterDroite(z, s.nom, q.support[1].nom, clNoir, styleTraitPlein, 1);
  } else {
    AjouterPoint(z, s.nom, clNoir, s.x, s.y, 0.2, 0.2);
  }
  AjouterImagesCacheesCh07(z, e.symetrie, Support(e.symetrie, s.nom, q.support[1].nom), {"A", "B", "C", "D"}, "1");
  for (const char* x : lettresQuatrePoints) {
    AjouterSegmentStyle(z, x, std::string(x) + "'", couleurRevelee, styleTraitPointille, 1);
    CacherObjet(z, Segment(x));
  }
  // Ce qui montre l'erreur : la médiatrice de [XX'], ou son milieu.
  for (const char* x : lettresQuatrePoints) {
    const std::string n = x, marque = "Med" + n;
    if (axiale) {
      AjouterMediatrice(z, marque, n, n + "'", couleurRevelee, styleTraitPlein, 1);
    } else {
      AjouterMilieu(z, marque, n, n + "'", 0, 0, couleurRevelee);
      ChangerEtiquette(z, marque, "");
    }
    CacherObjet(z, marque);
  }
  c.texteSolution.clear();
}

void ValiderQuatrePointsCh07(TdonneesCommunes& c, const TquatrePointsCh07& e) {
  Tzone* z = c.zoneFigureEnonce;
  const bool axiale = Axiale(e.symetrie);
  for (const char* lettre : lettresQuatrePoints) {
    const std::string x = lettre, prime = x + "'";
    if (PointsConfondus(z, x + "1", prime)) continue;
    AfficherFaux(c);
    if (axiale && PointsConfondus(z, prime, x)) {
      EcrireSolution(c, x + " et " + prime + " sont du même côté de l'axe !", 2.5);
    } else {
      MontrerObjet(z, Segment(x));
      MontrerObjet(z, "Med" + x);
      RafraichirZone(z);
      EcrireSolution(c,
                     axiale ? "La médiatrice de [" + x + prime + "] (en rouge) n'est pas l'axe de symétrie."
                            : "Le milieu de [" + x + prime + "] (en rouge) n'est pas O.",
                     2.5);
    }
    return;
  }
  AccepterReponse(c);
}

void ReessayerQuatrePointsCh07(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  for (const char* x : lettresQuatrePoints) {
    CacherObjet(z, Segment(x));
    CacherObjet(z, std::string("Med") + x);
  }
  RafraichirZone(z);
}

void SolutionQuatrePointsCh07(TdonneesCommunes& c, const TquatrePointsCh07& e) {
  Tzone* z = c.zoneFigureEnonce;
  for (const char* x : lettresQuatrePoints) MontrerObjet(z, Segment(x));
  RafraichirZone(z);
  EcrireSolution(c,
                 Axiale(e.symetrie) ? "$~D est bien la médiatrice des segments [AA'], [BB'], [CC'] et [DD']."
                                    : "O est bien le milieu des segments [AA'], [BB'], [CC'] et [DD'].",
                 2.5);
}

void EnonceDeuxPointsCh07(TdonneesCommunes& c, const TdeuxPointsCh07& e) {
  PoserExerciceCh07(c, e.exercice);
  PlacerFigureEnonce(c);
  ImposerOutil(c, e.outil);
  EcrireEnonceCh07(c, 33, 4.5, e.enonce);
  Tzone* z = c.zoneFigureEnonce;
  for (const TpointFixeCh07& p : e.points) {
    AjouterPoint(z, p.nom, clNoir, p.x, p.y, p.dx, p.dy);
    if (p.etiquette) ChangerEtiquette(z, p.nom, p.etiquette);
  }
  if (Axiale(e.symetrie) && e.support[1]) AjouterDroite(z, e.support[0], e.support[1], clNoir, styleTraitPlein, 1);
  AjouterImagesCacheesCh07(z, e.symetrie, Support(e.symetrie, e.support[0], e.support[1]), {"A", "B"}, "1");
  AjouterPointLibre(z, "A'", couleurPointMobile, 0, -3);
  AjouterPointLibre(z, "B'", couleurPointMobile, 1, -3);
  DefinirAimants(z, e.aimants);
  c.texteSolution = "Les deux points sont bien placés.";
}

void ValiderDeuxPointsCh07(TdonneesCommunes& c, const TdeuxPointsCh07& e) {
  Tzone* z = c.zoneFigureEnonce;
  z->drapeaux[1] = PointsProches(z, "A1", "A'");
  z->drapeaux[2] = PointsProches(z, "B1", "B'");
  if (z->drapeaux[1] && z->drapeaux[2]) return AccepterReponse(c);
  if (!z->drapeaux[1]) AjouterLigneSolution(c, "A' est mal placé");
  if (!z->drapeaux[2]) AjouterLigneSolution(c, "B' est mal placé");
  for (const char* ligne : e.methode) AjouterLigneSolution(c, ligne);
  // Dès le deuxième essai, l'instrument est posé pour l'élève.
  if (c.essai > 1) {
    PlacerOutil(z, 1, e.outilDe, e.outilVers);
    RafraichirZone(z);
  }
  AfficherFaux(c);
}

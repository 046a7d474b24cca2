// Chapitre 7, « Symétrie centrale. Centre de symétrie » : nœuds 266 à 305 de l'arbre des exercices.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "chapters/chapitres.h"
#include "exercise_engine/constantes.h"  // couleurPointMobile : ce que l'élève déplace
#include "platform/types.h"

struct Tzone;

void EnonceExoCh07();
void ValiderExoCh07();
void SolutionExoCh07();
void ReessayerExoCh07();

// Les groupes d'exercices du chapitre : chacun a son fichier <thème>.cpp dans ce dossier,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch07.cpp.
extern const TgroupeExercices exercicesApprocheAxialeCh07;  // 269 à 271
extern const TgroupeExercices exercicesPointAxialCh07;      // 273 à 275
extern const TgroupeExercices exercicesFiguresAxialesCh07;    // 277 à 280
extern const TgroupeExercices exercicesEquidistanceCh07;      // 282 à 286
extern const TgroupeExercices exercicesCentraleApprocheCh07;  // 288 à 290
extern const TgroupeExercices exercicesPointCentralCh07;      // 292 à 294
extern const TgroupeExercices exercicesFiguresCentralesCh07;  // 296 à 299
extern const TgroupeExercices exercicesFiguresUsuellesCh07;   // 301 et 302
extern const TgroupeExercices exercicesProblemesCh07;         // 304 et 305

// ---------------------------------------------------------------- outils du chapitre
//
// Presque tout le chapitre se répond sur la figure de l'énoncé : l'élève y
// glisse des points bleus, et la mise en place y range, cachés, les objets de
// la réponse attendue (l'image « A1 » de « A »…), que la zone recalcule quand un
// point bouge. Les vérifications comparent alors des objets par leur nom.

// Les rôles des couleurs du chapitre.
constexpr TCouleur couleurJaunePale{0xE0FFFF};      // figure jaune à reproduire
constexpr TCouleur couleurFigureDonnee = clLime;    // objet dont on cherche l'image
constexpr TCouleur couleurRevelee = clRouge;        // axes donnés, et ce qu'une erreur montre

// Un point nommé d'une table de figure, en unités de la zone.
struct TpointCh07 {
  const char* nom = nullptr;
  double x = 0, y = 0;
};
// Des points fixes noirs, cachés : sommets et repères des constructions.
void AjouterPointsCachesCh07(Tzone* z, std::span<const TpointCh07> points);

// Ce que l'exercice fixe pour ses questions : titre, nombre de questions,
// points par question, page de cours (0 : pas de bouton « Revoir le cours »).
struct TexerciceCh07 {
  const char* titre = "";
  int nbQuestions = 1;
  int bareme = 1;
  int cours = 0;
};
void PoserExerciceCh07(TdonneesCommunes& c, const TexerciceCh07& exercice);

// Le cadre de l'énoncé (largeur en colonnes, hauteur en lignes) et ses lignes.
void EcrireEnonceCh07(TdonneesCommunes& c, double largeur, double hauteur, std::span<const TligneBalisee> lignes);

// Un point bleu que l'élève glisse de nœud en nœud (pas 1, x et y de -borne à
// borne), sans étiquette.
void AjouterPointBleuCh07(Tzone* z, const std::string& nom, double x, double y, int borne);

// Les images cachées des points par la symétrie d'axe la droite nommée, ou de
// centre le point nommé ; chacune porte le nom de son point suivi du suffixe
// (« A » donne « A2 »). La zone les recalcule quand l'axe ou le centre bouge.
enum class TsymetrieCh07 { axiale, centrale };
void AjouterImagesCacheesCh07(Tzone* z, TsymetrieCh07 symetrie, const std::string& axeOuCentre,
                              std::initializer_list<const char*> points, const std::string& suffixe);

// Un polygone plein de la couleur et du remplissage donnés, puis son contour
// noir.
void AjouterPolygonePleinCh07(Tzone* z, const std::string& fond, const std::string& contour,
                              const std::string& sommets, TCouleur couleur, int remplissage);

// Les objets usuels dont l'élève trace l'image en glissant deux points bleus.
enum class TobjetUsuelCh07 { segment, demiDroite, droite, cercle };
// L'objet sur les points a et b ; le cercle, nommé cercle, de centre a passant par b.
void AjouterObjetUsuelCh07(Tzone* z, TobjetUsuelCh07 objet, const std::string& a, const std::string& b,
                           const std::string& cercle, TCouleur couleur);
// L'objet rouge sur A2 et B2 (le cercle « C2 ») est l'image du vert, connue
// par les images cachées A1 et B1 de ses points (le cercle « C1 »).
bool ObjetRougeImageCh07(const Tzone* z, TobjetUsuelCh07 objet);

// Comparaisons par noms d'objets. La droite (ab) de l'élève passe à moins de
// 0,15 de chacun des points (a et b confondus : aucune droite) ; elle est la
// droite (pq) quand a et b sont tous deux alignés avec p et q (confondus sur
// (pq) compris : à l'appelant de les refuser).
bool DroitePasseParCh07(const Tzone* z, const std::string& a, const std::string& b,
                        std::initializer_list<const char*> points);
bool MemeDroiteCh07(const Tzone* z, const std::string& a, const std::string& b, const std::string& p,
                    const std::string& q);

// Les cases « Oui » (1) et « Non » (2) d'une question où l'élève choisit,
// déplace un axe ou un centre, puis valide : un clic ne fait que choisir.
constexpr int caseOuiCh07 = 1;
constexpr int caseNonCh07 = 2;
void PoserCasesOuiNonCh07(TdonneesCommunes& c, int caseAttendue);
// Les verdicts des vérifications propres du chapitre. Juste : AccepterReponse
// (barème moins les essais de plus). Faux : les lignes d'explication aux
// lignes données de la solution (un texte vide n'écrit rien), puis la réponse
// fausse ; la question reste ouverte pour « Modifier ». Non comptée (rien de choisi) : l'essai est rendu,
// la ligne à 2,5, la réponse incomprise.
using TlignesSolutionCh07 = std::initializer_list<std::pair<double, std::string>>;
void RefuserReponseCh07(TdonneesCommunes& c, TlignesSolutionCh07 lignes);
void NePasCompterCh07(TdonneesCommunes& c, const std::string& texte);

// L'angle BAC tiré au hasard (aigu, 44° à 84°, aux questions impaires ;
// obtus, 96° à 136°, aux paires), rangé dans valeurs[1] de la figure : A en
// (xA, -3.5), B en (3.5, -3.5), C0 l'image de B par la rotation de centre A et
// de cet angle, C1 par sa moitié (un point de la bissectrice), cachés ; C au
// rapport rapportC de A vers C0. Rend l'angle.
int PlacerAngleAuHasardCh07(TdonneesCommunes& c, double xA, double rapportC);

// La droite ou demi-droite verte nommée n'existe pas (ses deux points sont
// confondus) : la ligne dite et le verdict faux. Rend vrai dans ce cas.
bool RefuserObjetIndefiniCh07(TdonneesCommunes& c, const std::string& nom, const std::string& ligne);

// Le triangle ABC des propriétés conservées (271 et 290), ses angles codés et
// mesurés, ses côtés mesurés : « p1 ».
void AjouterTriangleMesureCh07(Tzone* z);

// Chapitre 11, le parallélépipède rectangle (« Revoir les acquis ») : ce que
// partagent ses exercices à cocher, à points glissés et à cases permutées.
#pragma once

#include <string>

#include "chapters/chapitres.h"
#include "page_engine/zone.h"

// Le cadre de la figure des parallélépipèdes : en bas à droite de l'énoncé, de
// la hauteur de l'énoncé moins 10 pixels et plus large que haute de
// supplement pixels de plus que cette hauteur.
void PlacerFigureParallelepipedeCh11(TdonneesCommunes& c, int supplement);

// Le parallélépipède ABCDEFGH (8 × 6 × 5) en perspective cavalière : B devant,
// H caché ; ses trois faces visibles remplies « p0 » (avant), « p01 »
// (dessus), « p02 » (droite), son contour « p1 », ses arêtes visibles [AB],
// [CB], [FB] et cachées (pointillées) [HE], [HD], [HG].
void DessinerParallelepipedeExo448(Tzone* z);

// La première case (1 à nbCases) cochée sans être attendue ou attendue sans
// être cochée ; 0 quand les cases cochées sont les attendues.
int PremiereCaseFausseCh11(const TdonneesCommunes& c);
// Le texte de la légende que montre la case k.
std::string LegendeCaseCh11(const TdonneesCommunes& c, int k);

// Le quadrillage des points bleus : la figure carrée de l'énoncé, l'échelle
// moitié (la vue va de -10 à 10), et les coins cachés « q0 » (-10, -10),
// « q1 » (-10, -9), « q2 » (-9, -10) du réseau.
void PlacerQuadrillagePointsBleusCh11(TdonneesCommunes& c);
// Le réseau gris « q » de n × n carreaux sur q0, q1, q2.
void TracerReseauCh11(Tzone* z, int n);
// Un point bleu que l'élève glisse de nœud en nœud, x et y de -9 à 9, sans étiquette.
void AjouterPointBleuCh11(Tzone* z, const std::string& nom, double x, double y);
// Une face : le polygone rempli de sa couleur ; son contour noir vient après
// le réseau (TracerContourCh11), pour que le réseau passe entre les deux.
void AjouterFaceCh11(Tzone* z, const std::string& nom, const std::string& sommets, TCouleur couleur);
void TracerContourCh11(Tzone* z, const std::string& nom, const std::string& sommets);

// Les textes de la fenêtre d'information : taille de chaque note, son cadre et
// ses lignes balisées. Colonne c et ligne l donnent le point x = 8c + 10,
// y = 18 (l - 0,5) ; les tailles sont comptées dans les mêmes unités.
#pragma once

#include <string>

class Tcanevas;

// Le canevas où une note est en train d'être peinte (nul en dehors).
extern Tcanevas* canevasInfo;

// Taille de la fenêtre en colonnes de 8 et lignes de 18 pixels, arrondie au
// pixel : largeurInfo et hauteurInfo de l'enregistrement partagé.
void TaillerInfo(double colonnes, double lignes);
// La taille de la note de ce numéro (la plus petite pour un numéro sans texte).
void TaillerInfoNumero(int numero);
// Peint la note de ce numéro sur le canevas, à la taille largeurInfo x hauteurInfo.
void DessinerInfo(Tcanevas& canevas, int numero);

// Une ligne balisée sur canevasInfo, en noir, style normal, taille 11.
void EcrireInfo(const std::string& texte, double colonne, double ligne);
void EcrireInfoLigne(const std::string& texte, double ligne);

// Les trois longs textes.
void AfficherAPropos();
void AfficherBilan();
void AfficherAideOutils();

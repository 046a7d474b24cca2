// La souris des boîtes de figure de la fiche (figure de l'énoncé, figure des
// Figuranimes) : chaque événement va à la zone de la boîte.
#pragma once

class TfenetrePrincipale;

// Donne aux deux boîtes de figure leurs gestionnaires de souris.
void BrancherSourisFigures(TfenetrePrincipale& fenetre);

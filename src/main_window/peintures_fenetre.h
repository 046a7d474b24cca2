// Peinture des boîtes de dessin des zones de la fenêtre principale.
#pragma once

class TfenetrePrincipale;

// Chacune des huit boîtes qui portent une zone se peint par DessinerZone de sa
// zone ; rien tant que la zone n'est pas créée (fenêtre pas encore préparée).
void BrancherPeinturesZones(TfenetrePrincipale& fenetre);

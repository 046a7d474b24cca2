// La fenêtre d'information (notes, à propos, bilan) : ce que l'accueil et la
// fiche principale en appellent.
#pragma once

constexpr int premierNumeroInfo = 1990;
constexpr int infoAPropos = 1998;
constexpr int infoBilan = 1999;
constexpr int infoOutils = 2876;
constexpr int messageFermerInfo = 2074;

// La fenêtre d'information est montrée.
extern bool infoAffichee;

void AfficherInfo(int numero);
void FermerInfo();

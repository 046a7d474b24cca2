#include "captures.h"

#include <cstdlib>
#include <filesystem>

void EnregistrerCapture(const Timage& image, const std::string& nom) {
  const char* dossier = std::getenv("POSTE5_CAPTURES");
  if (!dossier || !*dossier) return;
  std::filesystem::create_directories(dossier);
  image.EnregistrerPng(std::string(dossier) + "/" + nom + ".png");
}

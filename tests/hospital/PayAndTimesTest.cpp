// Treatment and talk times from the constants, the bonuses and the speed-cure boost; pay from the
// row and the pay bonuses, never below zero.
#include <gtest/gtest.h>

#include <string>

#include "data/GlobalConfig.h"
#include "hospital/HospitalRecordFixture.h"

namespace {

// Checks the treatment times, talk times and pay that the department data works out from bonuses
// filed by hand in the bonus manager. Each test files amounts under chosen departments, then asks
// for the result and compares it with plain arithmetic on the constants or on the row's basic pay.
// Filed amounts stay until a clear, so earlier steps still count in later ones.
class PayAndTimesTest : public HospitalRecordTest {
  protected:
    void SetUp() override {
        HospitalRecordTest::SetUp();
        data().InitDepartmentData();
    }
    void Boost(bool on) { player().EventRevenuesInfo().SpeedCureTime = on ? 1 : 0; }
};

TEST_F(PayAndTimesTest, TreatmentTimeFollowsTheBonusesAndTheBoostButNeverFallsBelowOneSecond) {
    // The table needs a CD_cure of at least 5: below that, (cure - 3) * 0.5 drops under the
    // one-second floor and the fourth row no longer holds.
    const float cure = static_cast<float>(Config::GlobalConfig::getInstace().CD_cure);
    const float talk = static_cast<float>(Config::GlobalConfig::getInstace().CD_diagnose);
    const struct Case {
        const char* what;
        float ownSpeed, allSpeed;
        bool boost;
        // Bonuses are added first, the boost halves the result, and the floor comes last. With a
        // cure of 10, -1 and -2 leave 7 and the boost makes 3.5; halving first would give 2.
        float expected;
    } cases[] = {
        {"no bonus", 0.0f, 0.0f, false, cure},
        {"no bonus, boost", 0.0f, 0.0f, true, cure * 0.5f},
        {"own and hospital-wide bonuses", -1.0f, -2.0f, false, cure - 3.0f},
        {"bonuses then the boost", -1.0f, -2.0f, true, (cure - 3.0f) * 0.5f},
        {"bonuses past the treatment's length", -100.0f, 0.0f, false, 1.0f},
        {"bonuses past its length, boost", 0.0f, -1000.0f, true, 1.0f},
        {"just above the minimum", 0.0f, -(cure - 1.5f), false, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Filing adds to a total instead of replacing it, so the previous case's amounts must go
        // first.
        powerUps().Clear();
        powerUps().SetDepartmentPowerUp(DepartmentType::Poor, PowerUpType::AddCureSpeed, c.ownSpeed);
        // Filed under Dining but felt by Poor, because this kind is summed over all departments.
        powerUps().SetDepartmentPowerUp(DepartmentType::Dining, PowerUpType::AddAllCureSpeed, c.allSpeed);
        powerUps().SetDepartmentPowerUp(DepartmentType::CosPlay, PowerUpType::AddCureSpeed,
                                        -500.0f);  // not Poor's
        Boost(c.boost);
        EXPECT_FLOAT_EQ(data().GetDepartmentCureTime(DepartmentType::Poor), c.expected);
        EXPECT_FLOAT_EQ(data().GetDepartmentTalkTime(DepartmentType::Poor), c.boost ? talk * 0.5f : talk)
            << "the talk ignores every bonus";
    }
}

TEST_F(PayAndTimesTest, PayAddsTheDepartmentsOwnKindsAndNeverGoesBelowZero) {
    const auto basic = [&](DepartmentType type) { return data().GetDepartmentBasicPayMoney(type); };
    powerUps().SetDepartmentPowerUp(DepartmentType::DeanOffice, PowerUpType::AddAllDepartmentPay, 7.0f);
    powerUps().SetDepartmentPowerUp(DepartmentType::Poor, PowerUpType::AddDepartmentPay, 3.0f);
    // A dining bonus filed under Poor itself counts for Poor, so its expected sum is 3 + 7 + 2 =
    // 12 above the basic pay.
    powerUps().SetDepartmentPowerUp(DepartmentType::Poor, PowerUpType::AddDiningPay, 2.0f);
    powerUps().SetDepartmentPowerUp(DepartmentType::Pharmacy, PowerUpType::AddPharmacyPay, 11.0f);
    powerUps().SetDepartmentPowerUp(DepartmentType::Poor, PowerUpType::AddPharmacyPay,
                                    100.0f);  // not Poor's kind
    powerUps().SetDepartmentPowerUp(DepartmentType::Casualty, PowerUpType::AddCasualtyPay, 4.0f);
    // Neither these two 50s nor the hospital-wide 7 may show up in Casualty's pay, which rises by
    // 4 only.
    powerUps().SetDepartmentPowerUp(DepartmentType::Casualty, PowerUpType::AddDepartmentPay, 50.0f);
    powerUps().SetDepartmentPowerUp(DepartmentType::Casualty, PowerUpType::AddDiningPay, 50.0f);
    powerUps().SetDepartmentPowerUp(DepartmentType::BigHead, PowerUpType::AddDepartmentPay, -1e6f);

    EXPECT_FLOAT_EQ(data().GetDepartmentPayMoney(DepartmentType::Poor),
                    basic(DepartmentType::Poor) + 3 + 7 + 2);
    EXPECT_FLOAT_EQ(data().GetDepartmentPayMoney(DepartmentType::Pharmacy),
                    basic(DepartmentType::Pharmacy) + 7 + 11);
    EXPECT_FLOAT_EQ(data().GetDepartmentPayMoney(DepartmentType::Casualty),
                    basic(DepartmentType::Casualty) + 4)
        << "the emergency room counts its own pay bonus alone";
    EXPECT_FLOAT_EQ(data().GetDepartmentPayMoney(DepartmentType::BigHead), 0.0f);

    // The hospital-wide 7 does not reach a department without a row.
    EXPECT_FLOAT_EQ(data().GetDepartmentPayMoney(DepartmentType::Phone), 0.0f) << "no row in this hospital";
    EXPECT_EQ(data().GetDepartmentPatientsLimit(DepartmentType::Phone), 0);
    EXPECT_EQ(data().GetDepartmentPatientsLimit(DepartmentType::CosPlay), 100);
    EXPECT_EQ(data().GetDepartmentPatientsLimit(DepartmentType::Poor), 10);
}

}  // namespace
